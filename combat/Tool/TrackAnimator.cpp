/*
 * Drives wheels and track scroll from one eased speed. Start takes the renderer's present offset
 * and the agent of the parent enemy view; Update then advances both by the speed reached in the
 * frame before and eases it towards the agent's.
 */
#include "combat/Tool/TrackAnimator.h"

#include <cmath>

#include "combat/View/Enemies/EnemyView.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/NavMeshAgent.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(TrackAnimator, "TrackAnimator");

void TrackAnimator::Start() {
    trackMaterial_ = tracks;
    if (engine::SpriteRenderer* r = trackMaterial_.get()) textureOffset = r->textureOffset;
    if (auto* view = GetComponentInParent<View::Enemies::EnemyView>()) agent_ = view->agent();
}

void TrackAnimator::Update() {
    const float dt = engine::Time::deltaTime;
    for (auto& w : wheels)
        if (engine::Transform* t = w.get()) t->Rotate(engine::Vector3(actualSpeed * dt, 0.f, 0.f));
    // Scrolling backwards works too, as floor rounds down: an offset of -0.25 becomes 0.75.
    textureOffset.x += actualSpeed * dt * trackSpeedMod;
    // Kept within one turn of the picture: the scroll wraps anyway, and a small value keeps
    // its precision over a long game.
    textureOffset.x -= std::floor(textureOffset.x);
    if (engine::SpriteRenderer* r = trackMaterial_.get()) r->textureOffset = textureOffset;
    // The weight is the frame time, so a gap closes gradually: from 0 towards 100, a frame of 0.02
    // s gives 2. Without an agent the speed stays as it is.
    if (engine::NavMeshAgent* agent = agent_.get())
        actualSpeed = engine::Mathf::Lerp(actualSpeed, speed * agent->speed(), dt);
}

void TrackAnimator::ReadFields(const engine::FieldReader& fields) {
    fields.Read("speed", speed);
    fields.Read("trackSpeedMod", trackSpeedMod);
    fields.ReadRefs("wheels", wheels);
    fields.ReadRef("tracks", tracks);
}

void TrackAnimator::RemapReferences(const engine::CloneMap& map) {
    for (auto& w : wheels) map.Remap(w);
    map.Remap(tracks);
}

}  // namespace Tool
