/*
 * Fills the turret model from the PULSELIGHT design data and places its position 0.24 right and
 * 0.17 up from the transform.
 */
#include "combat/View/Turrets/TurretPulselightView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretPulselightView, "TurretPulselightView");

void TurretPulselightView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::PULSELIGHT); }
void TurretPulselightView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
