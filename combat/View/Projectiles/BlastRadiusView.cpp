/*
 * Deals area damage through physics: Init copies the shot and starts PerformBlast, which scales
 * the object up so that its trigger collider sweeps outward. Contacts arriving meanwhile pass the
 * DetonateProjectile filter in OnTriggerEnter and each start an inherited RemoveHP routine on this
 * component.
 */
#include "combat/View/Projectiles/BlastRadiusView.h"

#include "combat/Extension/BattleExtension.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace View::Projectiles {

VEXMOOR_REGISTER_COMPONENT(BlastRadiusView, "BlastRadiusView");

void BlastRadiusView::Init(Model::Basic::ProjectileModel& m) {
    DamageView::Init(m);
    StartCoroutine(PerformBlast(), "PerformBlast");
}

engine::Routine BlastRadiusView::PerformBlast() {
    const float splash = static_cast<float>(shot ? shot->splash : 0);
    const int burnTime = shot ? shot->burnTime : 0;
    // A zero factor would never end the growth; such a blast does not grow.
    const float steps = colliderScaleFactor.x > 0.f ? splash / colliderScaleFactor.x : 0.f;
    // Only the factor's x sets the number of steps, though all three axes grow: splash 3 with x
    // 0.1 gives 30 steps.
    for (int i = 0; static_cast<float>(i) < steps; ++i) {
        transform().setLocalScale(transform().localScale() + colliderScaleFactor);
        co_await engine::WaitForSeconds{0.01f};
    }
    if (auto* c = GetComponent<engine::Collider>()) c->setEnabled(false);
    // The object stays for burnTime seconds because the RemoveHP routines run on it and would lose
    // their remaining burn ticks.
    world().Destroy(&gameObject(), static_cast<float>(burnTime));
}

void BlastRadiusView::OnTriggerEnter(engine::Collider& other) {
    if (!shot) return;
    if (Extension::BattleExtension::DetonateProjectile(&other, shot->damageType, shot->targetEnemyType))
        StartCoroutine(RemoveHP(&other.transform()), "RemoveHP");
}

void BlastRadiusView::ReadFields(const engine::FieldReader& fields) {
    DamageView::ReadFields(fields);
    fields.Read("colliderScaleFactor", colliderScaleFactor);
}

}  // namespace View::Projectiles
