/*
 * Ties an upgrade to NMT_INCREASED_MAXMINES and announces its model when performed.
 */
#include "building/View/Features/FeatureNuclearMineTurretIncreasedMaxMinesView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureNuclearMineTurretIncreasedMaxMinesView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::NMT_INCREASED_MAXMINES;
    FillAndAttach();
}

void FeatureNuclearMineTurretIncreasedMaxMinesView::PerformUpgrade() {
    // Held for the whole method, so the model cannot expire between the base step and the event.
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
