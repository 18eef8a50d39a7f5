/*
 * Ties the shared turret view to the CLUSTER_MINE type and pairs each raise of the mine limit with
 * a release.
 */
#include "combat/View/Turrets/TurretClusterMineView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretClusterMineView, "TurretClusterMineView");

void TurretClusterMineView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::CLUSTER_MINE); }
void TurretClusterMineView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

void TurretClusterMineView::OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) {
    TurretView::OnUpgradePerformed(upgrade);
    if (upgrade) IncreaseMaxMines(*upgrade, kMineFeature, kMineStep);
}

engine::Routine TurretClusterMineView::Terminate(bool silent) {
    // Uses the same feature and step as the raise, and runs before the wait, so it does not depend
    // on the base termination finishing.
    ReleaseMaxMines(kMineFeature, kMineStep);
    co_await StartCoroutine(TurretView::Terminate(silent));
}

}  // namespace View::Turrets
