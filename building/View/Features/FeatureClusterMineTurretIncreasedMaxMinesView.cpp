/*
 * Gives an upgrade the type CMT_INCREASED_MAXMINES and announces it when performed.
 */
#include "building/View/Features/FeatureClusterMineTurretIncreasedMaxMinesView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Features {

void FeatureClusterMineTurretIncreasedMaxMinesView::FillUpgradeDetails() {
    initFeatureType = Model::Enum::FeatureType::CMT_INCREASED_MAXMINES;
    FillAndAttach();
}

void FeatureClusterMineTurretIncreasedMaxMinesView::PerformUpgrade() {
    // The locked pointer keeps the model alive through the base call and the event.
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
}

}  // namespace View::Features
