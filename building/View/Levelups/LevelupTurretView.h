#pragma once
#include "building/View/Upgrades/UpgradeView.h"

namespace View::Levelups {

// A turret level-up: performing it makes the turret replace itself by the next turret type, and
// the inventory drops the level-up from its list.
class LevelupTurretView : public View::Upgrades::UpgradeView {
public:
    Model::Enum::FeatureType assignedFeatureType = Model::Enum::FeatureType::NONE;

    void FillUpgradeDetails() override;
    void PerformUpgrade() override;
};

}  // namespace View::Levelups
