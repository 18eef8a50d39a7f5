#include "building/View/Upgrades/UpgradeTurretDamageEnhancedView.h"

#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Upgrades {

void UpgradeTurretDamageEnhancedView::FillUpgradeDetails() {
    initUpgradeType = Model::Enum::UpgradeType::TURRET_DAMAGE_ENHANCED;
    FillAndAttach();
}

// The level event comes first, so its handlers still see the old research level.
void UpgradeTurretDamageEnhancedView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Basic::TurretResearchModel::TURRET_DAMAGE_LEVEL += m->value;
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Upgrades
