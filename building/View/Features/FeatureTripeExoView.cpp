/*
 * Gives an upgrade the type C_TRIPLEEXO; performing it runs the base step and then tells the
 * UPGRADE_PERFORMED listeners, unless the model has expired.
 */
#include "building/View/Features/FeatureTripeExoView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureTripeExoView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::C_TRIPLEEXO;
    FillAndAttach();
}

void FeatureTripeExoView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
