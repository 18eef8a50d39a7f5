/*
 * Fits the drop around the inherited super weapon steps: DropLaunch goes before the base Launch,
 * and Descent follows only once the base Incoming has finished.
 */
#include "combat/View/Projectiles/ProjectileNapalmStrikeView.h"

#include "engine/ComponentRegistry.h"

namespace View::Projectiles {

VEXMOOR_REGISTER_COMPONENT(ProjectileNapalmStrikeView, "ProjectileNapalmStrikeView");

engine::Routine ProjectileNapalmStrikeView::Launch() {
    DropLaunch();
    co_await StartCoroutine(ProjectileSuperWeaponView::Launch(), "Launch");
}

engine::Routine ProjectileNapalmStrikeView::Incoming() {
    co_await StartCoroutine(ProjectileSuperWeaponView::Incoming(), "Incoming");
    co_await StartCoroutine(Descent(), "Descent");
}

}  // namespace View::Projectiles
