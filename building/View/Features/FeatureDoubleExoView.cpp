/*
 * Gives an upgrade the type C_DOUBLEEXO and reports it when performed.
 */
#include "building/View/Features/FeatureDoubleExoView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureDoubleExoView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::C_DOUBLEEXO;
    FillAndAttach();
}

void FeatureDoubleExoView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    // Raised after the base step, so listeners meet the model as that step left it.
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
