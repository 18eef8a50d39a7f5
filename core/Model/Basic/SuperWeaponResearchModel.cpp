/*
 * Stores superweapon research as one level per category, shared by the whole program until Reset.
 */
#include "core/Model/Basic/SuperWeaponResearchModel.h"

namespace Model::Basic {

using Model::Enum::UpgradeCategoryType;

int SuperWeaponResearchModel::SWPN_DAMAGE_LEVEL = 0;
int SuperWeaponResearchModel::SWPN_SPEED_LEVEL = 0;
int SuperWeaponResearchModel::SWPN_SPLASH_LEVEL = 0;

// The unnamed first parameter shows that the type plays no part. Categories without a level here,
// such as DEFENSE, give 0.
int SuperWeaponResearchModel::GetUpgradeLevel(Model::Enum::SuperWeaponType, UpgradeCategoryType category) {
    switch (category) {
        case UpgradeCategoryType::DAMAGE: return SWPN_DAMAGE_LEVEL;
        case UpgradeCategoryType::SPEED: return SWPN_SPEED_LEVEL;
        case UpgradeCategoryType::SPLASH: return SWPN_SPLASH_LEVEL;
        default: return 0;
    }
}

void SuperWeaponResearchModel::Reset() {
    SWPN_DAMAGE_LEVEL = 0;
    SWPN_SPEED_LEVEL = 0;
    SWPN_SPLASH_LEVEL = 0;
}

}  // namespace Model::Basic
