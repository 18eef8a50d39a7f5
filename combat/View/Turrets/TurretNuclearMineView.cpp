/*
 * Builds the NUCLEAR_MINE turret and lets its research raise the shared mine limit for as long as
 * the turret stands, through the base class's paired increase and release.
 */
#include "combat/View/Turrets/TurretNuclearMineView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretNuclearMineView, "TurretNuclearMineView");

void TurretNuclearMineView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::NUCLEAR_MINE); }
void TurretNuclearMineView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

void TurretNuclearMineView::OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) {
    TurretView::OnUpgradePerformed(upgrade);
    if (upgrade) IncreaseMaxMines(*upgrade, kMineFeature, kMineStep);
}

engine::Routine TurretNuclearMineView::Terminate(bool silent) {
    // Comes first so the limit drops at once, not after the base routine has run to its end.
    ReleaseMaxMines(kMineFeature, kMineStep);
    co_await StartCoroutine(TurretView::Terminate(silent));
}

}  // namespace View::Turrets
