/*
 * Sets a fixed feature type before the upgrade is attached, and raises UPGRADE_PERFORMED after the
 * base upgrade has run, doing nothing if the model is already gone.
 */
#include "building/View/Features/FeatureWindTurbineEnergyExtremeView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureWindTurbineEnergyExtremeView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::WT_ENERGY_EXTREME;
    FillAndAttach();
}

void FeatureWindTurbineEnergyExtremeView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
