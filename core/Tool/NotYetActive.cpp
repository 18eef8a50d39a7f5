/*
 * Each frame paints the hint label white with an alpha that depends on the loaded scene's name: 0
 * in the start scene, 0.1 elsewhere.
 */
#include "core/Tool/NotYetActive.h"

#include "core/Tool/LoadScene.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/TextLabel.h"
#include "engine/World.h"

VEXMOOR_REGISTER_COMPONENT(NotYetActive, "NotYetActive");

void NotYetActive::Awake() {
    // A reference set beforehand wins; the object's own label is only the fallback.
    if (!textHint.WasSet()) textHint = GetComponent<engine::TextLabel>();
}

void NotYetActive::Update() {
    col = engine::Color(1.f, 1.f, 1.f, LoadScene::LoadedSceneName() == "demo_startme" ? 0.f : 0.1f);
    if (engine::TextLabel* hint = textHint.get()) hint->color = col;
}

void NotYetActive::ReadFields(const engine::FieldReader& fields) { fields.ReadRef("textHint", textHint); }

void NotYetActive::RemapReferences(const engine::CloneMap& map) { map.Remap(textHint); }
