/*
 * Sets an upgrade up as OS_OILTOENERGY; performing it needs a live model, runs the base step and
 * then raises UPGRADE_PERFORMED with that model.
 */
#include "building/View/Features/FeatureOSOilToEnergyView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureOSOilToEnergyView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::OS_OILTOENERGY;
    FillAndAttach();
}

void FeatureOSOilToEnergyView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
