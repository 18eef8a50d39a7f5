#include "building/View/Upgrades/UpgradeSWpnDamageExtremeView.h"

#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Upgrades {

void UpgradeSWpnDamageExtremeView::FillUpgradeDetails() {
    initUpgradeType = Model::Enum::UpgradeType::SWPN_DAMAGE_EXTREME;
    FillAndAttach();
}

// The level event comes first, so its handlers still see the old research level.
void UpgradeSWpnDamageExtremeView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Basic::SuperWeaponResearchModel::SWPN_DAMAGE_LEVEL += m->value;
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Upgrades
