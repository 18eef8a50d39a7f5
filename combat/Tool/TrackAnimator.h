#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace engine {
class NavMeshAgent;
}

namespace Tool {

// Spins the road wheels of a tracked unit and scrolls its tracks with the speed of its
// navigation agent. The scroll is kept in `textureOffset`, which the track picture reads.
class TrackAnimator : public engine::Component {
public:
    TrackAnimator() = default;
    TrackAnimator(const TrackAnimator& other)
        : Component(other), speed(other.speed), trackSpeedMod(other.trackSpeedMod) {}

    float speed = 0.f;
    std::vector<engine::Ref<engine::Transform>> wheels;
    float actualSpeed = 0.f;
    float trackSpeedMod = 1.f;
    engine::Vector2 textureOffset;

    void Start() override;
    void Update() override;
    void ReadFields(const engine::FieldReader& fields) override;

private:
    engine::Ref<engine::NavMeshAgent> agent_;
};

}  // namespace Tool
