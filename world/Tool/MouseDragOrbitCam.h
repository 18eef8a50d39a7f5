#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Tool {

// A model viewer: dragging with the primary button turns this object around the target, the
// scroll wheel moves it nearer or farther, and the turn runs out smoothly after a release.
class MouseDragOrbitCam : public engine::Component {
public:
    MouseDragOrbitCam() = default;
    MouseDragOrbitCam(const MouseDragOrbitCam& other) = default;

    engine::Ref<engine::Transform> target;
    float xOffset = 0.f;
    float yOffset = 0.f;
    float distance = 5.f;
    float xSpeed = 25.f;
    float ySpeed = 25.f;
    float yMinLimit = -20.f;
    float yMaxLimit = 80.f;
    float distanceMin = 0.5f;
    float distanceMax = 15.f;
    float smoothTime = 2.f;
    bool enableAutomaticOrbiting = false;
    float orbitingSpeed = 1.f;

    void Start() override;
    void LateUpdate() override;
    // The settings above by name; "target" is a scene path.
    void ReadFields(const engine::FieldReader& fields) override;

    float rotationX() const { return rotationXAxis; }
    float rotationY() const { return rotationYAxis; }

private:
    static float ClampAngle(float angle, float min, float max);

    float rotationYAxis = 0.f;
    float rotationXAxis = 0.f;
    float velocityX = 0.f;
    float velocityY = 0.f;
};

}  // namespace Tool
