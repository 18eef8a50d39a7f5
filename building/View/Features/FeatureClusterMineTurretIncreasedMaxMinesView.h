#pragma once
#include "building/View/Upgrades/UpgradeView.h"

namespace View::Features {

// The building feature CMT_INCREASED_MAXMINES: the building that owns it switches it on when it is performed.
class FeatureClusterMineTurretIncreasedMaxMinesView : public View::Upgrades::UpgradeView {
public:
    void FillUpgradeDetails() override;
    void PerformUpgrade() override;
};

}  // namespace View::Features
