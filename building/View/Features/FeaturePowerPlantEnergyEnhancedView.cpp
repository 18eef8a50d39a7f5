/*
 * Ties an upgrade to PP_ENERGY_ENHANCED; when performed, the base step comes first and the event
 * second, both only while the model is alive.
 */
#include "building/View/Features/FeaturePowerPlantEnergyEnhancedView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeaturePowerPlantEnergyEnhancedView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::PP_ENERGY_ENHANCED;
    FillAndAttach();
}

void FeaturePowerPlantEnergyEnhancedView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
