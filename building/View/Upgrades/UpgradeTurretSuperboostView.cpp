#include "building/View/Upgrades/UpgradeTurretSuperboostView.h"

#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Upgrades {

void UpgradeTurretSuperboostView::FillUpgradeDetails() {
    initUpgradeType = Model::Enum::UpgradeType::TURRET_SUPERBOOST;
    FillAndAttach();
}

// The level event comes first, so its handlers still see the old research level.
void UpgradeTurretSuperboostView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Basic::TurretResearchModel::TURRET_DAMAGE_LEVEL += m->value;
    Model::Basic::TurretResearchModel::TURRET_DEFENSE_LEVEL += m->value;
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Upgrades
