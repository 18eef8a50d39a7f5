/*
 * Deals area damage by measuring distances instead of using colliders. Init copies the shot,
 * gathers candidates into allTargets, trims them to the splash and starts PerformBlast, which
 * widens radius by 1 per step and damages those it reaches. The order matters: trimming needs both
 * the shot and the full list.
 */
#include "combat/View/Projectiles/PerformanceBlastRadiusView.h"

#include <cmath>

#include "combat/Extension/BattleExtension.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace View::Projectiles {

VEXMOOR_REGISTER_COMPONENT(PerformanceBlastRadiusView, "PerformanceBlastRadiusView");

using Model::Basic::UnitsModel;

void PerformanceBlastRadiusView::Init(Model::Basic::ProjectileModel& m) {
    DamageView::Init(m);
    AddAllTargets(m.shotByEnemy);
    ReduceTargets();
    StartCoroutine(PerformBlast(), "PerformBlast");
}

float PerformanceBlastRadiusView::DistanceXY(engine::Transform* t) const {
    const engine::Vector3 a = transform().position();
    const engine::Vector3 b = t->position();
    return std::hypot(a.x - b.x, a.y - b.y);
}

void PerformanceBlastRadiusView::AddAllTargets(bool shotByEnemy) {
    for (const auto& t : UnitsModel::buildings) allTargets.push_back(t);
    for (const auto& t : UnitsModel::materials) allTargets.push_back(t);
    if (!shotByEnemy)
        for (const auto& t : UnitsModel::enemies) allTargets.push_back(t);
}

// Distances are taken once, at the start, so a unit that walks into the splash later is not a
// candidate. Empty refs may stay in the list, since DamageCondition turns them down.
void PerformanceBlastRadiusView::ReduceTargets() {
    const float splash = static_cast<float>(shot ? shot->splash : 0);
    std::vector<engine::Ref<engine::Transform>> kept;
    kept.reserve(allTargets.size());
    for (const auto& t : allTargets)
        if (!t || DistanceXY(t.get()) <= splash) kept.push_back(t);
    allTargets = std::move(kept);
}

bool PerformanceBlastRadiusView::DamageCondition(engine::Transform* t) const {
    // The reach runs 2 ahead of radius and excludes its edge: at radius 1 a target at 2.9 is hit,
    // while one at exactly 3 waits for radius 2.
    return t && DistanceXY(t) < radius + 2.f;
}

void PerformanceBlastRadiusView::Damage(engine::Transform* t) {
    if (shot && Extension::BattleExtension::DetonateProjectile(t, shot->damageType, shot->targetEnemyType))
        StartCoroutine(RemoveHP(t), "RemoveHP");
}

engine::Routine PerformanceBlastRadiusView::PerformBlast() {
    const int splash = shot ? shot->splash : 0;
    const int burnTime = shot ? shot->burnTime : 0;
    // The shot's range sets the pace here, not the reach: range 5 waits 0.05 s between steps.
    const float stepWait = static_cast<float>(shot ? shot->range : 0) * 0.01f;
    for (int step = 0; step < splash; ++step) {
        radius += 1.f;
        std::vector<engine::Transform*> reached;
        for (auto it = allTargets.begin(); it != allTargets.end();) {
            if (DamageCondition(it->get())) {
                reached.push_back(it->get());
                // Leaving the list on being reached is what limits a target to one hit per blast.
                it = allTargets.erase(it);
            } else {
                ++it;
            }
        }
        // Damage after the walk: a routine may run at once and touch the list's objects.
        for (auto* t : reached) Damage(t);
        co_await engine::WaitForSeconds{stepWait};
    }
    world().Destroy(&gameObject(), static_cast<float>(burnTime));
}

}  // namespace View::Projectiles
