/*
 * Eases a row of barrels to a shared tilt. Each frame Update reads the first barrel's angles,
 * damps its x towards the clamped goal and writes the result to the whole list.
 */
#include "combat/Tool/SciFiArtillery.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Mathf.h"
#include "engine/World.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(SciFiArtillery, "SciFiArtillery");

void SciFiArtillery::Update() {
    if (pitch.empty() || !enablePitch) return;
    engine::Transform* first = pitch.front().get();
    if (!first) return;
    const engine::Vector3 local = first->localEulerAngles();
    // The clamp works on plain numbers, so 300 becomes 340, and so does -5, although it is the
    // same direction as 355.
    const float goal = engine::Mathf::Clamp(angle, 340.f, 359.f);
    const float x = engine::Mathf::SmoothDampAngle(local.x, goal, pitchVelocity, dampSpeed, pitchSpeed);
    for (auto& p : pitch)
        if (p) p->setLocalEulerAngles(engine::Vector3(x, local.y, local.z));
}

void SciFiArtillery::ReadFields(const engine::FieldReader& f) {
    f.ReadRef("pivot", pivot);
    f.ReadRefs("pitch", pitch);
    f.Read("enablePitch", enablePitch);
    f.Read("pitchSpeed", pitchSpeed);
    f.Read("dampSpeed", dampSpeed);
}

void SciFiArtillery::RemapReferences(const engine::CloneMap& map) {
    map.Remap(pivot);
    for (auto& p : pitch) map.Remap(p);
}

}  // namespace Tool
