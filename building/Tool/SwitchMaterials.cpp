/*
 * Tints a set of sprites with one of two colours. Awake collects the renderers once, so sprites
 * added later are not included; Update follows useTargetMaterials, which may change at any time.
 */
#include "building/Tool/SwitchMaterials.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(SwitchMaterials, "SwitchMaterials");

void SwitchMaterials::Awake() {
    allMats.clear();
    std::vector<engine::SpriteRenderer*> found;
    gameObject().GetComponentsInChildren(found, true);
    for (engine::SpriteRenderer* r : found) allMats.emplace_back(r);
}

void SwitchMaterials::Update() {
    if (allMats.empty() || !allMats.front()) return;
    const engine::Color& wanted = useTargetMaterials ? targetMat : originMat;
    // The first sprite stands for all: the others are written only when its colour differs from
    // the wanted one.
    if (allMats.front()->color == wanted) return;
    for (auto& r : allMats)
        if (r) r->color = wanted;
}

void SwitchMaterials::ReadFields(const engine::FieldReader& fields) {
    fields.Read("useTargetMaterials", useTargetMaterials);
    fields.Read("originMat", originMat);
    fields.Read("targetMat", targetMat);
}

}  // namespace Tool
