/*
 * Builds from the RAGNAROK_STATION design data and sets the focus at (0.73, 0.6) from the
 * transform, well beyond the usual (0.24, 0.17).
 */
#include "combat/View/Turrets/TurretRagnarokStationView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretRagnarokStationView, "TurretRagnarokStationView");

void TurretRagnarokStationView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::RAGNAROK_STATION); }
void TurretRagnarokStationView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.73f, 0.6f)); }

}  // namespace View::Turrets
