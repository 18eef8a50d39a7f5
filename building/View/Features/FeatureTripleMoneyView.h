#pragma once
#include "building/View/Upgrades/UpgradeView.h"

namespace View::Features {

// The building feature RS_TRIPLEMONEY: the building that owns it switches it on when it is performed.
class FeatureTripleMoneyView : public View::Upgrades::UpgradeView {
public:
    void FillUpgradeDetails() override;
    void PerformUpgrade() override;
};

}  // namespace View::Features
