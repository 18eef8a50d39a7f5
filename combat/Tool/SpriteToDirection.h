#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace engine {
class SpriteRenderer;
}

namespace Tool {

// Shows one sprite per direction: the sprite for the rotation of its input. Sprite units carry
// it on their picture; the enemy view hands a unit with an independent turret the agent as
// input, so the hull follows the direction of travel.
class SpriteToDirection : public engine::Component {
public:
    SpriteToDirection() = default;
    SpriteToDirection(const SpriteToDirection& other)
        : Component(other), sprites(other.sprites), ppu(other.ppu), input(other.input) {}

    // Asset paths in order of direction, and their pixels per unit.
    std::vector<std::string> sprites;
    float ppu = 64.f;
    engine::Ref<engine::Transform> input;

    // The index of the sprite for a rotation given as Euler angles in degrees.
    int GetSpriteForDirection(const engine::Vector3& eulerAngles) const;
    static int SpriteIndex(const engine::Vector3& eulerAngles, int count);

    void Awake() override;
    void Update() override;
    void ReadFields(const engine::FieldReader& fields) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::SpriteRenderer> sprRend_;
    int shown_ = -1;
};

}  // namespace Tool
