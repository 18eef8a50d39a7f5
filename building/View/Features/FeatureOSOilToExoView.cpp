/*
 * Gives an upgrade the type OS_OILTOEXO and announces it when performed.
 */
#include "building/View/Features/FeatureOSOilToExoView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureOSOilToExoView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::OS_OILTOEXO;
    FillAndAttach();
}

void FeatureOSOilToExoView::PerformUpgrade() {
    auto m = model.lock();
    // An expired model ends the method before the base step, so no event goes out either.
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
