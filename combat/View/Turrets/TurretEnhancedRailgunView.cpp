/*
 * Builds its model from the ENHANCED_RAILGUN design data through the base class and puts the focus
 * (0.24, 0.17) away from the transform.
 */
#include "combat/View/Turrets/TurretEnhancedRailgunView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretEnhancedRailgunView, "TurretEnhancedRailgunView");

void TurretEnhancedRailgunView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::ENHANCED_RAILGUN); }
void TurretEnhancedRailgunView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
