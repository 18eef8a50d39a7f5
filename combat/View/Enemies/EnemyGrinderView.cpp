/*
 * Fixes the enemy type to TANK_BOSS_GRINDER, setting it before the base view fills in the details.
 */
#include "combat/View/Enemies/EnemyGrinderView.h"

#include "engine/ComponentRegistry.h"

namespace View::Enemies {

VEXMOOR_REGISTER_COMPONENT(EnemyGrinderView, "EnemyGrinderView");

void EnemyGrinderView::FillEnemyDetails() {
    initEnemyType = Model::Enum::EnemyType::TANK_BOSS_GRINDER;
    EnemyView::FillEnemyDetails();
}

}  // namespace View::Enemies
