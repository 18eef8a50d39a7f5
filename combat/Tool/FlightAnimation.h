#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Tool {

// Lets an aircraft model bob, bank and pitch, and spins the propellers its template lists. It
// works on its own object alone: the first child banks (roll), that child's first child pitches.
class FlightAnimation : public engine::Component {
public:
    FlightAnimation() = default;
    FlightAnimation(const FlightAnimation& other)
        : Component(other), roll(other.roll), pitch(other.pitch), smoothTime(other.smoothTime),
          driftFrequency(other.driftFrequency), driftHeight(other.driftHeight),
          propellers(other.propellers), propellerSpeed(other.propellerSpeed) {}

    float roll = 0.f;
    float pitch = 0.f;
    float smoothTime = 1.f;
    float driftFrequency = 1.f;
    float driftHeight = 1.f;
    std::vector<engine::Ref<engine::Transform>> propellers;
    float propellerSpeed = 0.f;
    float actualPropellerSpeed = 0.f;

    void Start() override;
    void Update() override;
    void ReadFields(const engine::FieldReader& fields) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    float rollVelocity_ = 0.f, pitchVelocity_ = 0.f, propVelocity_ = 0.f;
    engine::Ref<engine::Transform> rollTx_, pitchTx_;
    engine::Vector3 restPosition_;
};

}  // namespace Tool
