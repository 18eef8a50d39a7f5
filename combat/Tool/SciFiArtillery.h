#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Tool {

// Tilts a unit's artillery barrels towards the pitch of its last shot, within 340 to 359 degrees.
class SciFiArtillery : public engine::Component {
public:
    SciFiArtillery() = default;
    SciFiArtillery(const SciFiArtillery& o)
        : Component(o), pivot(o.pivot), pitch(o.pitch), enablePitch(o.enablePitch), angle(o.angle),
          pitchSpeed(o.pitchSpeed), dampSpeed(o.dampSpeed) {}

    engine::Ref<engine::Transform> pivot;
    std::vector<engine::Ref<engine::Transform>> pitch;
    bool enablePitch = true;
    float angle = 350.f;
    float pitchSpeed = 10.f;
    float dampSpeed = 0.1f;
    float pitchVelocity = 0.f;

    void Update() override;
    // "pivot" (an object path), "pitch" (an array of object paths), "enablePitch", "pitchSpeed",
    // "dampSpeed".
    void ReadFields(const engine::FieldReader& fields) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Tool
