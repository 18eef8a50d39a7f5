#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace Tool {

// Turns the yaw and pitch parts of a unit's gun model towards the target the enemy view hands
// it, and spins its barrels. The pitch parts stay within the barrel arc.
class SciFiTurret : public engine::Component {
public:
    SciFiTurret() = default;
    SciFiTurret(const SciFiTurret& other);

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> pivot;
    engine::Ref<engine::Transform> yaw;
    std::vector<engine::Ref<engine::Transform>> pitch;
    std::vector<engine::Ref<engine::Transform>> barrels;
    bool directly = false;
    bool spinBarrels = false;
    engine::Vector2 barrelSpinAxis = engine::Vector2(0.f, 1.f);
    float spinSpeed = 90.f;
    bool enablePitch = true;
    bool enableYaw = true;
    float yawSpeed = 10.f;
    float pitchSpeed = 10.f;
    float dampSpeed = 0.1f;
    float yawVelocity = 0.f;
    float pitchVelocity = 0.f;
    float actualSpinSpeed = 0.f;
    float targetSpinSpeed = 0.f;

    void Update() override;
    // "pivot", "yaw": object paths; "pitch", "barrels": arrays of object paths; the flags and speeds.
    void ReadFields(const engine::FieldReader& fields) override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The angle lies from a to b (inclusive, across 0 when a > b), all taken into [0, 360).
    static bool AngleBetween(float angle, float a, float b);
    static bool AngleInRange(float a, float d);
};

}  // namespace Tool
