/*
 * Holds costs, gains, classifying enums and sprite placement as one flat set of public values.
 * Read fills them, and until then the in-class defaults stand: no cost, no gain and a scale of 1.
 */
#pragma once
#include <memory>
#include <string_view>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/UpgradeCategoryType.h"
#include "core/Model/Enum/UpgradeType.h"
#include "engine/Vector3.h"

namespace engine {
// Enough for the shared_ptr member; code that looks inside the sprite has to include
// engine/Sprite.h itself.
class Sprite;
}

namespace Design {

class TurretSO;

// Design data of an upgrade, a building feature or a turret level-up.
class UpgradeSO : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "UpgradeSO";
    UpgradeSO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    int value = 0;
    int costCash = 0;
    int costExo = 0;
    int costMaterial = 0;
    int gainCash = 0;
    int gainExo = 0;
    int gainMaterial = 0;
    int gainEnergy = 0;
    int gainSpeed = 0;
    int gainSplash = 0;
    int gainRange = 0;
    int gainDamage = 0;
    Model::Enum::UpgradeType upgradeType = Model::Enum::UpgradeType::NONE;
    Model::Enum::FeatureType featureType = Model::Enum::FeatureType::NONE;
    Model::Enum::UpgradeCategoryType upgradeCategory = Model::Enum::UpgradeCategoryType::DEFENSE;
    Model::Enum::BuildingType buildingType = Model::Enum::BuildingType::NONE;
    // The default is ARTILLERY and not NONE, so this field alone does not tell a turret level-up
    // from another upgrade; turretLevelup has to be checked for that.
    Model::Enum::TurretType turretType = Model::Enum::TurretType::ARTILLERY;
    // The turret a level-up turns into; empty for upgrades and features.
    Model::Data::DesignRef<TurretSO> turretLevelup;
    std::shared_ptr<engine::Sprite> sprite;
    int upgradeLevelRequired = 0;
    int upgradeLevelReach = 0;
    engine::Vector3 spriteOffset;
    float spriteScale = 1.f;
    float enframeScale = 1.f;
};

}  // namespace Design
