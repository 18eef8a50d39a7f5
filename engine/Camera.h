#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Ray.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class World;

// An orthographic view of the world looking along its forward axis (+z unless rotated). Cameras
// are drawn in ascending depth, each into its viewport rectangle. Screen points are in pixels with
// the origin at the bottom-left corner and y up; their z is the distance along the camera's
// forward axis. A camera on a child object of another camera's object moves with it, and draws
// with its own size and viewport.
//
// The transform keeps the rest pose. Shakes of a CameraShake on the camera's object or on an
// ancestor are added on top of it for drawing and for the screen conversions, so game code that
// moves the camera never sees the shake.
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    Camera() = default;
    Camera(const Camera& other) = default;

    // Only orthographic projection is drawn; a perspective camera draws as orthographic.
    bool orthographic = true;
    float orthographicSize = 5.f;  // half the view height in world units
    float depth = 0.f;
    Color backgroundColor = Color(0.07f, 0.09f, 0.11f, 1.f);
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Rect rect = Rect(0.f, 0.f, 1.f, 1.f);  // viewport, fractions of the screen from the bottom-left
    int cullingMask = -1;                  // renderer layers drawn: bit n for layer n
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;

    // The first enabled camera tagged "MainCamera" in the current world, else the first enabled
    // camera, else null. Cameras count from the moment they are enabled.
    static Camera* main();
    // The enabled cameras of the current world, in the order in which they were enabled.
    static std::vector<Camera*> allCameras();

    // Size of the screen in pixels (the display's, or the headless size).
    Vector2 screenSize() const;
    // The viewport in screen pixels (origin bottom-left).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right of the viewport.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // A ray from the near plane through the screen point, along the camera's forward axis.
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The pose the camera draws from: the transform's pose with every shake above it applied.
    Vector3 renderPosition() const;
    Quaternion renderRotation() const;

    // The world-to-pixels mapping of one frame, made once and used for many points.
    struct Projection {
        Vector3 position;
        Quaternion inverseRotation;
        Rect pixelRect;          // viewport in screen pixels, origin bottom-left
        float halfHeight = 1.f;  // world units
        float halfWidth = 1.f;
        float pixelsPerUnit = 1.f;
        // Screen pixels (origin bottom-left) and the depth along the view axis.
        Vector3 ToScreen(const Vector3& world) const;
    };
    Projection MakeProjection() const;

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const FieldReader& fields) override;

private:
    void RenderPose(Vector3& position, Quaternion& rotation) const;
};

}  // namespace engine
