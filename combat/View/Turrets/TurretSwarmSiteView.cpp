/*
 * Names SWARMSITE as the design data to load and puts the focus (0.24, 0.17) off the transform.
 */
#include "combat/View/Turrets/TurretSwarmSiteView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretSwarmSiteView, "TurretSwarmSiteView");

void TurretSwarmSiteView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::SWARMSITE); }
void TurretSwarmSiteView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
