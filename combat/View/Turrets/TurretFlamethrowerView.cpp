/*
 * Passes FLAMETHROWER to the base class as the type to build from and sets the focus at (0.24,
 * 0.17) from the transform.
 */
#include "combat/View/Turrets/TurretFlamethrowerView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretFlamethrowerView, "TurretFlamethrowerView");

void TurretFlamethrowerView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::FLAMETHROWER); }
void TurretFlamethrowerView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
