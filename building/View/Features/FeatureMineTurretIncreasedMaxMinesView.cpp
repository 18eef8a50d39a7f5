/*
 * Gives an upgrade the type MT_INCREASED_MAXMINES and reports it when performed.
 */
#include "building/View/Features/FeatureMineTurretIncreasedMaxMinesView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureMineTurretIncreasedMaxMinesView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::MT_INCREASED_MAXMINES;
    FillAndAttach();
}

void FeatureMineTurretIncreasedMaxMinesView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    // Comes last, so listeners are told only after the base step has run on this upgrade.
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
