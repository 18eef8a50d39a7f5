#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

// The plain gun-model driver: yaw and pitch parts turn towards the target, without an arc limit.
// Nothing in the code sets its target; it works wherever a template sets its fields.
class Turret : public engine::Component {
public:
    Turret() = default;
    Turret(const Turret& o)
        : Component(o), target(o.target), pivot(o.pivot), yaw(o.yaw), pitch(o.pitch), enablePitch(o.enablePitch),
          enableYaw(o.enableYaw), yawSpeed(o.yawSpeed), pitchSpeed(o.pitchSpeed), dampSpeed(o.dampSpeed) {}

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> pivot;
    engine::Ref<engine::Transform> yaw;
    std::vector<engine::Ref<engine::Transform>> pitch;
    bool enablePitch = true;
    bool enableYaw = true;
    float yawSpeed = 10.f;
    float pitchSpeed = 10.f;
    float dampSpeed = 0.1f;
    float yawVelocity = 0.f;
    float pitchVelocity = 0.f;

    void Update() override;
    // "target", "pivot", "yaw" (object paths), "pitch" (an array of object paths), the flags and
    // speeds.
    void ReadFields(const engine::FieldReader& fields) override;
    void RemapReferences(const engine::CloneMap& map) override;
};
