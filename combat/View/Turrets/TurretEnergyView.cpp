/*
 * Loads the ENERGY design data into the shared turret model and sets the focus 0.24 right and 0.17
 * up from the transform.
 */
#include "combat/View/Turrets/TurretEnergyView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretEnergyView, "TurretEnergyView");

void TurretEnergyView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::ENERGY); }
void TurretEnergyView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
