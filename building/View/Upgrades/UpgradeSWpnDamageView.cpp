#include "building/View/Upgrades/UpgradeSWpnDamageView.h"

#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Upgrades {

void UpgradeSWpnDamageView::FillUpgradeDetails() {
    initUpgradeType = Model::Enum::UpgradeType::SWPN_DAMAGE;
    FillAndAttach();
}

// The level event comes first, so its handlers still see the old research level.
void UpgradeSWpnDamageView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Basic::SuperWeaponResearchModel::SWPN_DAMAGE_LEVEL += m->value;
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Upgrades
