/*
 * Binds the component to the ENHANCED_CANNON design data, with the model's position lying 0.24 in
 * x and 0.17 in y off the transform.
 */
#include "combat/View/Turrets/TurretEnhancedCannonView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretEnhancedCannonView, "TurretEnhancedCannonView");

void TurretEnhancedCannonView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::ENHANCED_CANNON); }
void TurretEnhancedCannonView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
