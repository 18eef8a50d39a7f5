/*
 * Sets an upgrade up as WALL_SELFHEALING and reports it when performed.
 */
#include "building/View/Features/FeatureWallSelfhealingView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureWallSelfhealingView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::WALL_SELFHEALING;
    FillAndAttach();
}

void FeatureWallSelfhealingView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    // BuildingWallView handles a performed upgrade by looking for its first feature's id within
    // this model's id.
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
