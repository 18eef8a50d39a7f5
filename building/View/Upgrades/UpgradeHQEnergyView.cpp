#include "building/View/Upgrades/UpgradeHQEnergyView.h"

#include "core/Model/Basic/BuildingResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Upgrades {

void UpgradeHQEnergyView::FillUpgradeDetails() {
    initUpgradeType = Model::Enum::UpgradeType::HQ_ENERGY;
    FillAndAttach();
}

// The level event comes first, so its handlers still see the old research level.
void UpgradeHQEnergyView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Basic::BuildingResearchModel::HQ_UPGRADE_ENERGY_LEVEL += m->value;
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Upgrades
