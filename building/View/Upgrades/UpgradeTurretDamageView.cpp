#include "building/View/Upgrades/UpgradeTurretDamageView.h"

#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Upgrades {

void UpgradeTurretDamageView::FillUpgradeDetails() {
    initUpgradeType = Model::Enum::UpgradeType::TURRET_DAMAGE;
    FillAndAttach();
}

// The level event comes first, so its handlers still see the old research level.
void UpgradeTurretDamageView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Basic::TurretResearchModel::TURRET_DAMAGE_LEVEL += m->value;
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Upgrades
