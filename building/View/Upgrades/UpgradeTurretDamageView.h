#pragma once
#include "building/View/Upgrades/UpgradeView.h"

namespace View::Upgrades {

// Research of TURRET_DAMAGE: raises its research level by the model's value.
class UpgradeTurretDamageView : public UpgradeView {
public:
    void FillUpgradeDetails() override;
    void PerformUpgrade() override;
};

}  // namespace View::Upgrades
