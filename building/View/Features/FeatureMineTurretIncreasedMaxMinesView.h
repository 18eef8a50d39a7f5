#pragma once
#include "building/View/Upgrades/UpgradeView.h"

namespace View::Features {

// The building feature MT_INCREASED_MAXMINES: the building that owns it switches it on when it is performed.
class FeatureMineTurretIncreasedMaxMinesView : public View::Upgrades::UpgradeView {
public:
    void FillUpgradeDetails() override;
    void PerformUpgrade() override;
};

}  // namespace View::Features
