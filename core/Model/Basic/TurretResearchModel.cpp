/*
 * Stores turret research as two program-wide levels, read by category and cleared by Reset.
 */
#include "core/Model/Basic/TurretResearchModel.h"

namespace Model::Basic {

using Model::Enum::UpgradeCategoryType;

int TurretResearchModel::TURRET_DEFENSE_LEVEL = 0;
int TurretResearchModel::TURRET_DAMAGE_LEVEL = 0;

int TurretResearchModel::GetUpgradeLevel(Model::Enum::TurretType, UpgradeCategoryType category) {
    switch (category) {
        case UpgradeCategoryType::DEFENSE: return TURRET_DEFENSE_LEVEL;
        case UpgradeCategoryType::DAMAGE: return TURRET_DAMAGE_LEVEL;
        // A category without research yields 0, the same as one that is not yet researched.
        default: return 0;
    }
}

void TurretResearchModel::Reset() {
    TURRET_DEFENSE_LEVEL = 0;
    TURRET_DAMAGE_LEVEL = 0;
}

}  // namespace Model::Basic
