/*
 * Sets an upgrade up as PP_ENERGY_EXTREME and reports it when performed.
 */
#include "building/View/Features/FeaturePowerPlantEnergyExtremeView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeaturePowerPlantEnergyExtremeView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::PP_ENERGY_EXTREME;
    FillAndAttach();
}

void FeaturePowerPlantEnergyExtremeView::PerformUpgrade() {
    // This pointer owns a share of the model until the listeners have returned.
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
