#pragma once
#include "core/Model/Enum/SuperWeaponType.h"
#include "core/Model/Enum/UpgradeCategoryType.h"

namespace Model::Basic {

// The research levels shared by all superweapons. Only the damage level is raised in play.
class SuperWeaponResearchModel {
public:
    static int SWPN_DAMAGE_LEVEL;
    static int SWPN_SPEED_LEVEL;
    static int SWPN_SPLASH_LEVEL;

    // The superweapon type is not read.
    static int GetUpgradeLevel(Model::Enum::SuperWeaponType type, Model::Enum::UpgradeCategoryType category);
    static void Reset();
};

}  // namespace Model::Basic
