#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace engine {
class NavMeshAgent;
}

namespace Tool {

// Turns a unit's 3-D model towards where its navigation agent steers. Its opening nudge sets a
// unit that is already attacking 1.1 s after its creation back to idle and pushes it towards
// the map centre for half a second.
class Model3DToDirection : public engine::Component {
public:
    Model3DToDirection() = default;
    Model3DToDirection(const Model3DToDirection& other)
        : Component(other), smoothTime(other.smoothTime), maxSpeed(other.maxSpeed) {}

    float smoothTime = 0.1f;
    float maxSpeed = 1.f;

    void RotateToDir(const engine::Vector3& target, bool hard);
    // Asked when a ground unit first attacks; it only waits, so nothing shows.
    void RotateToHQ();

    void Awake() override;
    void Update() override;
    void ReadFields(const engine::FieldReader& fields) override;

private:
    engine::Routine OpeningNudge();
    engine::Routine WaitAtHQ();

    engine::Ref<engine::NavMeshAgent> agent_;
    float yawVelocity_ = 0.f;
};

}  // namespace Tool
