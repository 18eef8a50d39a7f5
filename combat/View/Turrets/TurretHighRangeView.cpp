/*
 * Fills the model from the HIGH_RANGE design data and moves its position (0.24, 0.17) off the
 * transform to mark the focus.
 */
#include "combat/View/Turrets/TurretHighRangeView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretHighRangeView, "TurretHighRangeView");

void TurretHighRangeView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::HIGH_RANGE); }
void TurretHighRangeView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
