/*
 * Ties an upgrade to RS_TRIPLEMONEY and announces it when performed.
 */
#include "building/View/Features/FeatureTripleMoneyView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureTripleMoneyView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::RS_TRIPLEMONEY;
    FillAndAttach();
}

void FeatureTripleMoneyView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    // Follows the base step, so a listener that reads the model sees that step's result.
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
