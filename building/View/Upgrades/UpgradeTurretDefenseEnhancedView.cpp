#include "building/View/Upgrades/UpgradeTurretDefenseEnhancedView.h"

#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Upgrades {

void UpgradeTurretDefenseEnhancedView::FillUpgradeDetails() {
    initUpgradeType = Model::Enum::UpgradeType::TURRET_DEFENSE_ENHANCED;
    FillAndAttach();
}

// The level event comes first, so its handlers still see the old research level.
void UpgradeTurretDefenseEnhancedView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Basic::TurretResearchModel::TURRET_DEFENSE_LEVEL += m->value;
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Upgrades
