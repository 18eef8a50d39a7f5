/*
 * Sets an upgrade up as RS_DOUBLEMONEY; performing it runs the shared base step first and then
 * hands the model to the UPGRADE_PERFORMED listeners.
 */
#include "building/View/Features/FeatureDoubleMoneyView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureDoubleMoneyView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::RS_DOUBLEMONEY;
    FillAndAttach();
}

void FeatureDoubleMoneyView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
