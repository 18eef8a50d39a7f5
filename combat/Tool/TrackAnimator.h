#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace engine {
class NavMeshAgent;
class SpriteRenderer;
}  // namespace engine

namespace Tool {

// Spins the road wheels of a tracked unit and scrolls its tracks with the speed of its
// navigation agent. The tracks picture is the `tracks` renderer; its texture offset is the
// scroll, so a moving unit's treads run.
class TrackAnimator : public engine::Component {
public:
    TrackAnimator() = default;
    TrackAnimator(const TrackAnimator& other)
        : Component(other), speed(other.speed), wheels(other.wheels), tracks(other.tracks),
          trackSpeedMod(other.trackSpeedMod) {}

    float speed = 0.f;
    std::vector<engine::Ref<engine::Transform>> wheels;
    float actualSpeed = 0.f;
    engine::Ref<engine::SpriteRenderer> tracks;
    float trackSpeedMod = 1.f;
    engine::Vector2 textureOffset;

    void Start() override;
    void Update() override;
    void ReadFields(const engine::FieldReader& fields) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::NavMeshAgent> agent_;
    // The renderer whose offset this animator owns (the tracks' own material).
    engine::Ref<engine::SpriteRenderer> trackMaterial_;
};

}  // namespace Tool
