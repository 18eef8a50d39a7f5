/*
 * Fixes the enemy type to TANK_TEMPEST, setting it before the base view fills in the details.
 */
#include "combat/View/Enemies/EnemyTempestView.h"

#include "engine/ComponentRegistry.h"

namespace View::Enemies {

VEXMOOR_REGISTER_COMPONENT(EnemyTempestView, "EnemyTempestView");

void EnemyTempestView::FillEnemyDetails() {
    initEnemyType = Model::Enum::EnemyType::TANK_TEMPEST;
    EnemyView::FillEnemyDetails();
}

}  // namespace View::Enemies
