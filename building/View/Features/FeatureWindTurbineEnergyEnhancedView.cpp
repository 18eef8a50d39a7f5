/*
 * Gives an upgrade the type WT_ENERGY_ENHANCED and announces it when performed.
 */
#include "building/View/Features/FeatureWindTurbineEnergyEnhancedView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureWindTurbineEnergyEnhancedView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::WT_ENERGY_ENHANCED;
    FillAndAttach();
}

void FeatureWindTurbineEnergyEnhancedView::PerformUpgrade() {
    auto m = model.lock();
    // Without a model there is nothing to hand to the listeners, so the base step is skipped too.
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
