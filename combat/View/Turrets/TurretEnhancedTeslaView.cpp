/*
 * Fills the turret model from the ENHANCED_TESLA design data and keeps the model's position (0.24,
 * 0.17) off the transform, which stays in place.
 */
#include "combat/View/Turrets/TurretEnhancedTeslaView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretEnhancedTeslaView, "TurretEnhancedTeslaView");

void TurretEnhancedTeslaView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::ENHANCED_TESLA); }
void TurretEnhancedTeslaView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
