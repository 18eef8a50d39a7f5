#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace Tool {

// Swaps the look of every sprite of its object and its descendants between two materials.
// Sprites have no materials here; a material is the tint the sprites are drawn with.
class SwitchMaterials : public engine::Component {
public:
    SwitchMaterials() = default;
    SwitchMaterials(const SwitchMaterials& other)
        : Component(other), useTargetMaterials(other.useTargetMaterials), originMat(other.originMat), targetMat(other.targetMat) {}

    bool useTargetMaterials = false;
    engine::Color originMat = engine::Color::white();
    engine::Color targetMat = engine::Color::white();

    void Awake() override;
    void Update() override;
    // "useTargetMaterials", "originMat", "targetMat" (colours).
    void ReadFields(const engine::FieldReader& fields) override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> allMats;
};

}  // namespace Tool
