/*
 * Sets the turret type and the focus offset of one turret class; the shared turret view supplies
 * the weapon, aiming and selection behaviour.
 */
#include "combat/View/Turrets/TurretVitiatorCannonView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretVitiatorCannonView, "TurretVitiatorCannonView");

void TurretVitiatorCannonView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::VITIATOR_CANNON); }
void TurretVitiatorCannonView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
