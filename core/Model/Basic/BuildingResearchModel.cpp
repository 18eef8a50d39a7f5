/*
 * Keeps three shared research levels and selects one by upgrade category, so a changed static
 * shows in the next GetUpgradeLevel call.
 */
#include "core/Model/Basic/BuildingResearchModel.h"

namespace Model::Basic {

using Model::Enum::UpgradeCategoryType;

int BuildingResearchModel::HQ_UPGRADE_RESOURCE_LEVEL = 0;
int BuildingResearchModel::HQ_UPGRADE_DEFENSE_LEVEL = 0;
int BuildingResearchModel::HQ_UPGRADE_ENERGY_LEVEL = 0;

int BuildingResearchModel::GetUpgradeLevel(Model::Enum::BuildingType, UpgradeCategoryType category) {
    switch (category) {
        case UpgradeCategoryType::DEFENSE: return HQ_UPGRADE_DEFENSE_LEVEL;
        case UpgradeCategoryType::ENERGY: return HQ_UPGRADE_ENERGY_LEVEL;
        case UpgradeCategoryType::RESOURCE: return HQ_UPGRADE_RESOURCE_LEVEL;
        // A category without a level of its own counts as level 0 and raises no error.
        default: return 0;
    }
}

void BuildingResearchModel::Reset() {
    HQ_UPGRADE_RESOURCE_LEVEL = 0;
    HQ_UPGRADE_DEFENSE_LEVEL = 0;
    HQ_UPGRADE_ENERGY_LEVEL = 0;
}

}  // namespace Model::Basic
