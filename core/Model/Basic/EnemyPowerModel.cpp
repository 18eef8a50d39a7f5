/*
 * Gives the three shared power levels their starting value, 0.
 */
#include "core/Model/Basic/EnemyPowerModel.h"

namespace Model::Basic {

int EnemyPowerModel::TANK_POWER_LEVEL = 0;
int EnemyPowerModel::AIR_POWER_LEVEL = 0;
int EnemyPowerModel::BOSS_POWER_LEVEL = 0;

}  // namespace Model::Basic
