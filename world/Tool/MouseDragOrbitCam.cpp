/*
 * Turns mouse drags into angular velocities, adds these to two stored angles and places the object
 * on a sphere round the target. The angles live in fields and are not read back from the transform
 * after Start. The velocities fade each frame, which gives the turn its run-out.
 */
#include "world/Tool/MouseDragOrbitCam.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"

VEXMOOR_REGISTER_COMPONENT(Tool::MouseDragOrbitCam, "MouseDragOrbitCam");

namespace Tool {
namespace {
// Pointer movement in axis units: a tenth of a pixel, the usual mouse-axis sensitivity.
constexpr float kAxisPerPixel = 0.1f;
}  // namespace

void MouseDragOrbitCam::ReadFields(const engine::FieldReader& fields) {
    fields.ReadRef("target", target);
    fields.Read("xOffset", xOffset);
    fields.Read("yOffset", yOffset);
    fields.Read("distance", distance);
    fields.Read("xSpeed", xSpeed);
    fields.Read("ySpeed", ySpeed);
    fields.Read("yMinLimit", yMinLimit);
    fields.Read("yMaxLimit", yMaxLimit);
    fields.Read("distanceMin", distanceMin);
    fields.Read("distanceMax", distanceMax);
    fields.Read("smoothTime", smoothTime);
    fields.Read("enableAutomaticOrbiting", enableAutomaticOrbiting);
    fields.Read("orbitingSpeed", orbitingSpeed);
}

void MouseDragOrbitCam::Start() {
    // The engine has no rigid bodies, so there is no rotation to freeze.
    const engine::Vector3 angles = transform().rotation().eulerAngles();
    rotationYAxis = angles.y;
    rotationXAxis = angles.x;
}

float MouseDragOrbitCam::ClampAngle(float angle, float min, float max) {
    // Takes off one full turn at most, so 370 becomes 10 before the limits apply.
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return engine::Mathf::Clamp(angle, min, max);
}

void MouseDragOrbitCam::LateUpdate() {
    engine::Transform* pivot = target.get();
    if (!pivot) return;
    if (engine::Input::GetMouseButton(0)) {
        const engine::Vector2 move = engine::Input::mousePositionDelta() * kAxisPerPixel;
        // The sideways turn grows with distance, the vertical one does not: at speed 25 and
        // distance 5, a 10 pixel move adds 2.5 degrees per frame to the first and 0.5 to the
        // second.
        velocityX += xSpeed * move.x * distance * 0.02f;
        velocityY += ySpeed * move.y * 0.02f;
    }
    rotationYAxis += velocityX;
    rotationXAxis -= velocityY;
    rotationXAxis = ClampAngle(rotationXAxis, yMinLimit, yMaxLimit);
    const engine::Quaternion rotation = engine::Quaternion::Euler(rotationXAxis, rotationYAxis, 0.f);
    // One scroll unit moves by 5, so from distance 5 a single step in is held at distanceMin, 0.5.
    distance = engine::Mathf::Clamp(distance - engine::Input::mouseScrollDelta().y * 5.f, distanceMin, distanceMax);
    const engine::Vector3 position =
        rotation * engine::Vector3(0.f, 0.f, -distance) + pivot->position() + engine::Vector3(xOffset, yOffset, 0.f);
    // Set after this frame's angles were computed, so it acts from the next frame on, already
    // faded once by the lines below.
    if (enableAutomaticOrbiting) velocityX = orbitingSpeed;
    transform().setRotation(rotation);
    transform().setPosition(position);
    const float fade = engine::Time::deltaTime * smoothTime;
    velocityX = engine::Mathf::Lerp(velocityX, 0.f, fade);
    velocityY = engine::Mathf::Lerp(velocityY, 0.f, fade);
}

}  // namespace Tool
