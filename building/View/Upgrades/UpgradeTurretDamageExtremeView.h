#pragma once
#include "building/View/Upgrades/UpgradeView.h"

namespace View::Upgrades {

// Research of TURRET_DAMAGE_EXTREME: raises its research level by the model's value.
class UpgradeTurretDamageExtremeView : public UpgradeView {
public:
    void FillUpgradeDetails() override;
    void PerformUpgrade() override;
};

}  // namespace View::Upgrades
