#pragma once
#include <memory>

#include "core/Model/Basic/CostsGainModel.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/UpgradeCategoryType.h"
#include "core/Model/Enum/UpgradeType.h"

namespace Design {
class TurretSO;
}

namespace Model::Basic {

// An upgrade, building feature or turret level-up.
class UpgradeModel : public CostsGainModel {
public:
    UpgradeModel();

    int value = 0;
    Model::Enum::UpgradeType upgradeType = Model::Enum::UpgradeType::NONE;
    Model::Enum::FeatureType featureType = Model::Enum::FeatureType::NONE;
    Model::Enum::UpgradeCategoryType upgradeCategory = Model::Enum::UpgradeCategoryType::DEFENSE;
    Model::Enum::BuildingType buildingType = Model::Enum::BuildingType::NONE;
    Model::Enum::TurretType turretType = Model::Enum::TurretType::ARTILLERY;
    // For a level-up, the design data of the turret it turns into (shared, read-only); else null.
    std::shared_ptr<const Design::TurretSO> turretLevelup;
    std::shared_ptr<engine::Sprite> typeSprite;
    int upgradeLevelRequired = 0;
    int upgradeLevelReach = 0;
    int gainSpeed = 0;
    int gainSplash = 0;
    int gainDamage = 0;
    int gainRange = 0;
};

}  // namespace Model::Basic
