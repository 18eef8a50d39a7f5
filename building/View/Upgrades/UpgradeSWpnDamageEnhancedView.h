#pragma once
#include "building/View/Upgrades/UpgradeView.h"

namespace View::Upgrades {

// Research of SWPN_DAMAGE_ENHANCED: raises its research level by the model's value.
class UpgradeSWpnDamageEnhancedView : public UpgradeView {
public:
    void FillUpgradeDetails() override;
    void PerformUpgrade() override;
};

}  // namespace View::Upgrades
