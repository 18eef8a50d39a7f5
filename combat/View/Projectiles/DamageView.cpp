/*
 * Carries out what a hit costs its victim, while subclasses decide who is hit and when. Init has
 * to come first, since RemoveHP does nothing without a shot. RemoveHP climbs from the touched
 * transform to the view that owns it, takes the direct damage, heals a vampiric shooter and then
 * burns once a second.
 */
#include "combat/View/Projectiles/DamageView.h"

#include <algorithm>

#include "combat/Extension/BattleExtension.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace View::Projectiles {

VEXMOOR_REGISTER_COMPONENT(DamageView, "DamageView");

using Model::Basic::ObjectModel;

void DamageView::Init(Model::Basic::ProjectileModel& m) {
    m.hp = 1;
    shot = Extension::ModelExtension::CloneProjectileModel(m);
    model = shot;
}

// The work runs in a routine of its own, so awaiting this overload does not wait for the burn.
engine::Routine DamageView::RemoveHP(engine::Collider* other) {
    if (other) StartCoroutine(RemoveHP(&other->transform()), "RemoveHP");
    co_return;
}

namespace {

View::Generic::ObjectView* VictimOf(engine::Transform* t) {
    for (; t; t = t->parent())
        if (auto* v = t->gameObject().GetComponent<View::Generic::ObjectView>()) return v;
    return nullptr;
}

}  // namespace

engine::Routine DamageView::RemoveHP(engine::Transform* otherPtr) {
    // Held as a Ref because the target can be destroyed during the one-second waits; each tick
    // checks it again.
    engine::Ref<engine::Transform> other(otherPtr);
    if (!other || !shot) co_return;
    engine::Ref<View::Generic::ObjectView> victim(VictimOf(other.get()));
    if (!victim || !victim->model || Extension::GameExtension::IsExogasResource(victim->model.get())) co_return;
    // Keep the shot's numbers: the view may drop its model while the ticks run.
    const std::shared_ptr<Model::Basic::ProjectileModel> s = shot;
    const std::shared_ptr<ObjectModel> victimModel = victim->model;
    victimModel->hp -= s->dmg;
    if (s->isVampiric > 0)
        if (auto shooter = s->originModel.lock()) {
            // Healing stops at full health; a shooter already above it keeps what it has.
            const int healed = shooter->hp + VampiricHeal(s->dmg, s->isVampiric);
            // With dmg 50 and isVampiric 20 the heal is 10: a shooter at 95 of 100 ends at 100,
            // one at 120 of 100 stays at 120.
            shooter->hp = std::max(shooter->hp, std::min(healed, shooter->maxHp));
        }
    victim->UpdateDisplayObject();
    if (s->burnDmg > 0) {
        // The first tick falls together with the direct hit: burnTime 3 and burnDmg 5 take 15
        // more, at 0, 1 and 2 seconds.
        for (int i = 0; i < s->burnTime; ++i) {
            if (!other) co_return;
            victimModel->hp -= s->burnDmg;
            if (victim) victim->UpdateDisplayObject();
            Extension::BattleExtension::Burn(other.get(), 0.5f, 0.3f);
            if (engine::Random::value() > 0.7f && Extension::GameExtensionHooks::playSound)
                Extension::GameExtensionHooks::playSound(Sounds::FX_BURNING);
            co_await engine::WaitForSeconds{1.f};
        }
    }
    if (!Model::Basic::GamePlayModel::SINGLEPLAYER) Model::Event::MultiplayerEvent::UNIT_UPDATED.Raise(victimModel);
}

}  // namespace View::Projectiles
