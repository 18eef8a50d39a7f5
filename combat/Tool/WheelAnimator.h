/*
 * Holds the template settings of the wheel animation beside the running values that Update
 * changes.
 */
#pragma once
#include <vector>

#include "combat/Tool/AnimatedWheel.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class NavMeshAgent;
}

namespace Tool {

// Spins and steers the wheels of a wheeled unit with the speed of its navigation agent.
class WheelAnimator : public engine::Component {
public:
    WheelAnimator() = default;
    // The copy starts at rest: running speed and angle, the agent and the start flag are not taken
    // over, so its own Start runs in full.
    WheelAnimator(const WheelAnimator& other)
        : Component(other), speed(other.speed), steerAngle(other.steerAngle),
          allWheelSteering(other.allWheelSteering), wheels(other.wheels) {}

    float speed = 0.f;
    float steerAngle = 0.f;
    bool allWheelSteering = false;
    // Empty means that Start searches the children.
    std::vector<AnimatedWheel> wheels;
    float actualSpeed = 0.f;
    float actualAngle = 0.f;

    void Start() override;
    void Update() override;
    void ReadFields(const engine::FieldReader& fields) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::NavMeshAgent> agent_;
    bool started_ = false;
};

}  // namespace Tool
