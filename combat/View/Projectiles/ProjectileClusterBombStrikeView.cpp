#include "combat/View/Projectiles/ProjectileClusterBombStrikeView.h"

#include "engine/ComponentRegistry.h"

namespace View::Projectiles {

VEXMOOR_REGISTER_COMPONENT(ProjectileClusterBombStrikeView, "ProjectileClusterBombStrikeView");

engine::Routine ProjectileClusterBombStrikeView::Launch() {
    DropLaunch();
    co_await StartCoroutine(ProjectileSuperWeaponView::Launch(), "Launch");
}

// The bombers take half a second of game time before they come in.
engine::Routine ProjectileClusterBombStrikeView::Incoming() {
    co_await engine::WaitForSeconds{0.5f};
    co_await StartCoroutine(ProjectileSuperWeaponView::Incoming(), "Incoming");
    co_await StartCoroutine(Descent(), "Descent");
}

}  // namespace View::Projectiles
