#pragma once

namespace Model::Basic {

// Enemy power levels. Nothing raises them; the factory reads TANK_POWER_LEVEL for every enemy.
class EnemyPowerModel {
public:
    static int TANK_POWER_LEVEL;
    static int AIR_POWER_LEVEL;
    static int BOSS_POWER_LEVEL;
};

}  // namespace Model::Basic
