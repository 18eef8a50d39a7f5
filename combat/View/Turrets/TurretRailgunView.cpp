/*
 * Takes RAILGUN as the type to build the model from, with the focus (0.24, 0.17) off the
 * transform.
 */
#include "combat/View/Turrets/TurretRailgunView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretRailgunView, "TurretRailgunView");

void TurretRailgunView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::RAILGUN); }
void TurretRailgunView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
