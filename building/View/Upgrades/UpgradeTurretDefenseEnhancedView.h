#pragma once
#include "building/View/Upgrades/UpgradeView.h"

namespace View::Upgrades {

// Research of TURRET_DEFENSE_ENHANCED: raises its research level by the model's value.
class UpgradeTurretDefenseEnhancedView : public UpgradeView {
public:
    void FillUpgradeDetails() override;
    void PerformUpgrade() override;
};

}  // namespace View::Upgrades
