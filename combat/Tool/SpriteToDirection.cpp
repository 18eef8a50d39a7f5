/*
 * Turns the rotation of the input transform into one of a list of direction pictures. Update reads
 * the Euler angles, SpriteIndex maps them to an index, and the renderer found in Awake gets a new
 * sprite only when that index differs from the last one shown.
 */
#include "combat/Tool/SpriteToDirection.h"

#include <cmath>

#include "engine/World.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/SpriteRenderer.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(SpriteToDirection, "SpriteToDirection");

void SpriteToDirection::Awake() { sprRend_ = GetComponent<engine::SpriteRenderer>(); }

int SpriteToDirection::SpriteIndex(const engine::Vector3& e, int count) {
    if (count <= 0) return -1;
    // A yaw of 270 mirrors the pitch, so both halves share one turn. With 8 sprites, pitch 0 gives
    // 90 degrees and index 2 at yaw 90, but 270 degrees and index 6 at yaw 270.
    float d = std::fabs(e.y - 270.f) < 1e-4f ? 270.f - e.x : e.x + 90.f;
    if (d > 360.f) d -= 360.f;
    if (d < 0.f) d += 360.f;
    const int index = engine::Mathf::RoundToInt(d * (static_cast<float>(count) / 360.f));
    // The last half step before a full turn is nearest the first picture: a unit heading due
    // north shows sprite 0, not the one a step west of it.
    if (index == count) return 0;
    return engine::Mathf::Clamp(index, 0, count - 1);
}

int SpriteToDirection::GetSpriteForDirection(const engine::Vector3& eulerAngles) const {
    return SpriteIndex(eulerAngles, static_cast<int>(sprites.size()));
}

void SpriteToDirection::Update() {
    engine::Transform* in = input.get();
    engine::SpriteRenderer* sr = sprRend_.get();
    if (sprites.empty() || !in || !sr) return;
    const int index = GetSpriteForDirection(in->eulerAngles());
    if (index == shown_ || index < 0) return;
    shown_ = index;
    sr->SetSprite(sprites[static_cast<std::size_t>(index)], ppu);
}

void SpriteToDirection::ReadFields(const engine::FieldReader& fields) {
    fields.Read("sprites", sprites);
    fields.Read("ppu", ppu);
    fields.ReadRef("input", input);
}

void SpriteToDirection::RemapReferences(const engine::CloneMap& map) { map.Remap(input); }

}  // namespace Tool
