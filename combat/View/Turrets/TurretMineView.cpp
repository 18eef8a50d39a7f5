/*
 * Builds the MINE turret and ties a raised mine limit to its lifetime: a matching upgrade adds the
 * step, and Terminate takes it back.
 */
#include "combat/View/Turrets/TurretMineView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretMineView, "TurretMineView");

void TurretMineView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::MINE); }
void TurretMineView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

void TurretMineView::OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) {
    TurretView::OnUpgradePerformed(upgrade);
    if (upgrade) IncreaseMaxMines(*upgrade, kMineFeature, kMineStep);
}

engine::Routine TurretMineView::Terminate(bool silent) {
    // Released before the base routine is awaited; a second call finds the bonus flag cleared and
    // subtracts nothing.
    ReleaseMaxMines(kMineFeature, kMineStep);
    co_await StartCoroutine(TurretView::Terminate(silent));
}

}  // namespace View::Turrets
