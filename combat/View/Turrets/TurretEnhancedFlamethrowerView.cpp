/*
 * Hands ENHANCED_FLAMETHROWER to the base class, which builds the model from it, and offsets the
 * model's position by (0.24, 0.17) from the transform.
 */
#include "combat/View/Turrets/TurretEnhancedFlamethrowerView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretEnhancedFlamethrowerView, "TurretEnhancedFlamethrowerView");

void TurretEnhancedFlamethrowerView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::ENHANCED_FLAMETHROWER); }
void TurretEnhancedFlamethrowerView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
