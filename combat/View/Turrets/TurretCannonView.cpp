/*
 * Ties the shared turret view to the CANNON type for its construction details and sets the focus
 * to fixed coordinates.
 */
#include "combat/View/Turrets/TurretCannonView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretCannonView, "TurretCannonView");

void TurretCannonView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::CANNON); }
void TurretCannonView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
