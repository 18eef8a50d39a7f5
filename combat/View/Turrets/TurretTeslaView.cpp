/*
 * Fills the model from the TESLA design data and sets the focus (0.24, 0.17) from the transform.
 */
#include "combat/View/Turrets/TurretTeslaView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretTeslaView, "TurretTeslaView");

void TurretTeslaView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::TESLA); }
void TurretTeslaView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
