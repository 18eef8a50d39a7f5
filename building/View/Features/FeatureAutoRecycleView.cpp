/*
 * Ties an upgrade to RS_AUTORECYCLE and, once performed, runs the base step before announcing it
 * through UPGRADE_PERFORMED; without a live model nothing happens.
 */
#include "building/View/Features/FeatureAutoRecycleView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureAutoRecycleView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::RS_AUTORECYCLE;
    FillAndAttach();
}

void FeatureAutoRecycleView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
