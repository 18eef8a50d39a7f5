#pragma once
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/UpgradeCategoryType.h"

namespace Model::Basic {

// The research levels shared by all turrets.
class TurretResearchModel {
public:
    static int TURRET_DEFENSE_LEVEL;
    static int TURRET_DAMAGE_LEVEL;

    // The turret type is not read; range, speed and splash have no research and give 0.
    static int GetUpgradeLevel(Model::Enum::TurretType type, Model::Enum::UpgradeCategoryType category);
    static void Reset();
};

}  // namespace Model::Basic
