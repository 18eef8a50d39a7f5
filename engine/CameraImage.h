#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Camera;

// Shows what a second camera sees inside a UI element: while the element is active, the camera
// draws into the element's screen rectangle (less an inset); otherwise the camera is off. The
// camera should start disabled in the scene, so it never draws full screen before the element
// has placed it.
class CameraImage : public Component {
public:
    CameraImage() = default;
    CameraImage(const CameraImage& other) : Component(other), cameraName(other.cameraName), inset(other.inset) {}

    std::string cameraName;  // the scene object holding the camera
    float inset = 0.f;       // canvas pixels kept free at each edge (for a frame)

    Camera* camera();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // "camera" (object name), "inset".
    void ReadFields(const FieldReader& fields) override;

private:
    void Place();
    Ref<Camera> camera_;
};

}  // namespace engine
