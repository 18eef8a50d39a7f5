/*
 * Ties the shared turret view to the CLUSTER type for its construction details and sets the focus
 * to fixed coordinates.
 */
#include "combat/View/Turrets/TurretClusterView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretClusterView, "TurretClusterView");

void TurretClusterView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::CLUSTER); }
void TurretClusterView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
