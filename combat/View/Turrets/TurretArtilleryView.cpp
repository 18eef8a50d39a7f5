/*
 * Ties the shared turret view to the ARTILLERY type for its construction details and sets the
 * focus to fixed coordinates.
 */
#include "combat/View/Turrets/TurretArtilleryView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretArtilleryView, "TurretArtilleryView");

void TurretArtilleryView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::ARTILLERY); }
void TurretArtilleryView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
