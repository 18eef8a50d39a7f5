#pragma once
#include "building/View/Upgrades/UpgradeView.h"

namespace View::Features {

// The building feature PP_ENERGY_EXTREME: the building that owns it switches it on when it is performed.
class FeaturePowerPlantEnergyExtremeView : public View::Upgrades::UpgradeView {
public:
    void FillUpgradeDetails() override;
    void PerformUpgrade() override;
};

}  // namespace View::Features
