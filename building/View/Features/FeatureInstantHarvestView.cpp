/*
 * Sets an upgrade up as C_INSTANT_HARVEST and passes its model on when performed.
 */
#include "building/View/Features/FeatureInstantHarvestView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureInstantHarvestView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::C_INSTANT_HARVEST;
    FillAndAttach();
}

void FeatureInstantHarvestView::PerformUpgrade() {
    auto m = model.lock();
    // With the model gone, both the base step and the event are skipped.
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
