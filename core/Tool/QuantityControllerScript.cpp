/*
 * Shows one of several effect sets and steps through them. Start turns the names from the data
 * into object references, Update activates the set at activeModule and deactivates the others, and
 * the space key moves that index, which is static and so survives a change of scene.
 */
#include "core/Tool/QuantityControllerScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TextLabel.h"
#include "engine/World.h"

VEXMOOR_REGISTER_COMPONENT(QuantityControllerScript, "QuantityControllerScript");

int QuantityControllerScript::activeModule = 0;

// Named sets are found once the whole scene is up.
void QuantityControllerScript::Start() {
    if (engine::GameObject* label = world().Find("CurParticleText")) particleName = label->GetComponent<engine::TextLabel>();
    // Without names, references already in ParticleShowcases, such as those copied from another
    // instance, are kept.
    if (showcaseNames_.empty()) return;
    ParticleShowcases.clear();
    for (const auto& name : showcaseNames_) {
        engine::GameObject* set = world().Find(name);
        // A name that is not found still takes an empty slot, so indices keep matching the order
        // of the names; Update skips such a slot.
        if (!set) engine::Debug::LogWarning("QuantityControllerScript: NO EFFECT SET NAMED " + name);
        ParticleShowcases.emplace_back(set);
    }
}

void QuantityControllerScript::Update() {
    const int count = static_cast<int>(ParticleShowcases.size());
    // The index is shared with other showcase scenes, which may hold more sets than this one.
    if (count > 0 && (activeModule < 0 || activeModule >= count)) activeModule = 0;
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* set = ParticleShowcases[static_cast<std::size_t>(i)].get()) set->SetActive(i == activeModule);
    // Runs after the loop, so the new set is activated in the next Update, while the label below
    // already takes its name.
    if (engine::Input::GetKeyUp(engine::KeyCode::Space)) NextEffect();
    if (engine::TextLabel* label = particleName.get(); label && count > 0)
        if (engine::GameObject* shown = ParticleShowcases[static_cast<std::size_t>(activeModule)].get())
            label->setText(shown->name());
}

void QuantityControllerScript::NextEffect() {
    ++activeModule;
    // Wraps to the first set: of 3 sets, index 2 becomes 3 and then 0. The cast to int matters
    // when there are none: 1 > -1 resets the index, while an unsigned 0 - 1 would be huge.
    if (activeModule > static_cast<int>(ParticleShowcases.size()) - 1) activeModule = 0;
    engine::Debug::Log(std::to_string(activeModule));
}

void QuantityControllerScript::ReadFields(const engine::FieldReader& fields) {
    fields.Read("ParticleShowcases", showcaseNames_);
}

void QuantityControllerScript::RemapReferences(const engine::CloneMap& map) {
    for (auto& set : ParticleShowcases) map.Remap(set);
}
