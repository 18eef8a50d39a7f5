/*
 * Loads the design data of DUAL_GAU, despite the class name, and sets the focus (0.24, 0.17) off
 * the transform.
 */
#include "combat/View/Turrets/TurretNuclearView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretNuclearView, "TurretNuclearView");

void TurretNuclearView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::DUAL_GAU); }
void TurretNuclearView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
