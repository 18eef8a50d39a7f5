#include "combat/View/Projectiles/ProjectileNapalmMineView.h"

#include "combat/Extension/BattleExtension.h"
#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "engine/ComponentRegistry.h"

namespace View::Projectiles {

VEXMOOR_REGISTER_COMPONENT(ProjectileNapalmMineView, "ProjectileNapalmMineView");

engine::Routine ProjectileNapalmMineView::Launch() {
    if (model) {
        // The model is the weapon's for good; the last mine's landing must not count for this one.
        model->mineLanded = false;
        model->reachedTarget = false;
        transform().setPosition(incomePos);
        model->origin = model->targetPos;
        model->position = transform().position() - model->launchPosOffset;
        Extension::GameExtension::ProjectileFX(*model, Model::Enum::ProjectileFXType::SPAWN);
    }
    co_await StartCoroutine(ProjectileSuperWeaponView::Launch(), "Launch");
}

engine::Routine ProjectileNapalmMineView::Incoming() {
    co_await StartCoroutine(ProjectileSuperWeaponView::Incoming(), "Incoming");
    co_await StartCoroutine(Descent(), "Descent");
}

// The mine lies where it landed, without a time limit, until a contact sets it off.
void ProjectileNapalmMineView::OnArrival() {
    if (!model || model->mineLanded) return;
    model->mineLanded = true;
    model->reachedTarget = true;
}

// Goes off once: contacts in the frames before it has gone would otherwise each place another
// set of blasts and report another impact.
void ProjectileNapalmMineView::OnTriggerEnter(engine::Collider& other) {
    if (!model || detonated) return;
    if (!Extension::BattleExtension::DetonateProjectile(&other, model->damageType, model->targetEnemyType)) return;
    detonated = true;
    StartCoroutine(ImpactBehaviour(nullptr, false), "ImpactBehaviour");
}

}  // namespace View::Projectiles
