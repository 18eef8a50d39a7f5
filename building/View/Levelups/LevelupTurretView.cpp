/*
 * Takes its feature type from assignedFeatureType, which must therefore be set before
 * FillUpgradeDetails runs; performing raises UPGRADE_PERFORMED first, then
 * REMOVABLE_FEATURE_PERFORMED, with the same locked model.
 */
#include "building/View/Levelups/LevelupTurretView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UpgradeEvent.h"

namespace View::Levelups {

void LevelupTurretView::FillUpgradeDetails() {
    initFeatureType = assignedFeatureType;
    FillAndAttach();
}

void LevelupTurretView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    UpgradeView::PerformUpgrade();
    Model::Event::UpgradeEvent::UPGRADE_PERFORMED.Raise(m);
    Model::Event::UpgradeEvent::REMOVABLE_FEATURE_PERFORMED.Raise(m);
}

}  // namespace View::Levelups
