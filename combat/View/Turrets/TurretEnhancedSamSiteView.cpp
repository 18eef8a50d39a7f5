/*
 * Selects ENHANCED_SAMSITE as the type whose design data fills the model, and shifts the model's
 * position by (0.24, 0.17) from the transform.
 */
#include "combat/View/Turrets/TurretEnhancedSamSiteView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretEnhancedSamSiteView, "TurretEnhancedSamSiteView");

void TurretEnhancedSamSiteView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::ENHANCED_SAMSITE); }
void TurretEnhancedSamSiteView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
