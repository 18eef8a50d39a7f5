#pragma once
#include <memory>
#include <string>

#include "core/Model/Basic/ObjectModel.h"

namespace View::Upgrades {
class UpgradeView;
}

namespace Model::Basic {

// Prices and yields of buildings, upgrades and weapons.
class CostsGainModel : public ObjectModel {
public:
    CostsGainModel();

    int costCash = 0;
    int costExo = 0;
    int costMaterial = 0;
    int gainCash = 0;
    int gainExogas = 0;
    int gainMaterials = 0;
    int gainEnergy = 0;
    int customLevel = 0;
    bool isResearched = false;
    bool upgradePerformed = false;
    std::string benefit;
    // The upgrade or feature command that owns this model; it clears the field once it has run.
    std::shared_ptr<View::Upgrades::UpgradeView> view;
};

}  // namespace Model::Basic
