#include "combat/View/Projectiles/ProjectileEmpStrikeView.h"

#include "combat/Extension/BattleExtension.h"
#include "combat/View/Enemies/EnemyView.h"
#include "combat/Tool/EmpShockTimer.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Event/WeaponEvent.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/CapsuleCollider.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"

namespace View::Projectiles {

VEXMOOR_REGISTER_COMPONENT(ProjectileEmpStrikeView, "ProjectileEmpStrikeView");

namespace {

// The object that carries the enemy's map-object view, at or above the touched collider.
engine::GameObject* EnemyObjectOf(engine::Transform* t) {
    for (; t; t = t->parent())
        if (auto* v = t->gameObject().GetComponent<View::Generic::ObjectView>(); v && v->model)
            return Extension::BattleExtension::EnemyModelOf(t) ? &t->gameObject() : nullptr;
    return nullptr;
}

}  // namespace

engine::Routine ProjectileEmpStrikeView::Launch() {
    DropLaunch();
    co_await StartCoroutine(ProjectileSuperWeaponView::Launch(), "Launch");
}

engine::Routine ProjectileEmpStrikeView::Incoming() {
    co_await StartCoroutine(ProjectileSuperWeaponView::Incoming(), "Incoming");
    co_await StartCoroutine(Descent(), "Descent");
}

void ProjectileEmpStrikeView::OnArrival() { StartCoroutine(PerformBlast(), "PerformBlast"); }

engine::Routine ProjectileEmpStrikeView::PerformBlast() {
    if (!model) co_return;
    Model::Event::WeaponEvent::SUPERWEAPON_IMPACT.Raise(model);
    // A factor of 0 or less would never finish growing; such a strike does not grow.
    const float steps = colliderScaleFactor > 0.f ? static_cast<float>(model->splash) / colliderScaleFactor : 0.f;
    auto* capsule = GetComponent<engine::CapsuleCollider>();
    int count = 0;
    while (static_cast<float>(count) < steps) {
        if (capsule) capsule->setRadius(capsule->radius() + colliderScaleFactor);
        co_await engine::WaitForSeconds{0.01f};
        ++count;
    }
    if (capsule) capsule->setEnabled(false);
    StartTerminate(true);
}

void ProjectileEmpStrikeView::OnTriggerEnter(engine::Collider& other) {
    if (!model) return;
    if (!Extension::BattleExtension::DetonateProjectile(&other, model->damageType, model->targetEnemyType)) return;
    engine::GameObject* enemy = EnemyObjectOf(&other.transform());
    if (!enemy) return;
    const int level = Model::Basic::SuperWeaponResearchModel::GetUpgradeLevel(Model::Enum::SuperWeaponType::EMP_STRIKE,
                                                                             Model::Enum::UpgradeCategoryType::DAMAGE);
    const float seconds = static_cast<float>(level + 10);
    // An enemy view runs its own shock (it knows when its speed may come back); any other unit
    // is held still by the small timer.
    if (auto* view = enemy->GetComponent<View::Enemies::EnemyView>())
        view->EmpShock(seconds);
    else
        Tool::EmpShockTimer::Shock(*enemy, seconds);
}

}  // namespace View::Projectiles
