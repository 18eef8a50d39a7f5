#pragma once
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/UpgradeCategoryType.h"

namespace Model::Basic {

// The headquarters research levels. They grow as upgrades are performed and go back to 0 when
// a mission starts.
class BuildingResearchModel {
public:
    static int HQ_UPGRADE_RESOURCE_LEVEL;
    static int HQ_UPGRADE_DEFENSE_LEVEL;
    static int HQ_UPGRADE_ENERGY_LEVEL;

    // The building type is not read: only the headquarters has research, and the factory applies
    // these levels to it alone.
    static int GetUpgradeLevel(Model::Enum::BuildingType type, Model::Enum::UpgradeCategoryType category);
    static void Reset();
};

}  // namespace Model::Basic
