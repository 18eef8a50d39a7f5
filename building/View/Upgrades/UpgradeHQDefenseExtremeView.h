#pragma once
#include "building/View/Upgrades/UpgradeView.h"

namespace View::Upgrades {

// Research of HQ_DEFENSE_EXTREME: raises its research level by the model's value.
class UpgradeHQDefenseExtremeView : public UpgradeView {
public:
    void FillUpgradeDetails() override;
    void PerformUpgrade() override;
};

}  // namespace View::Upgrades
