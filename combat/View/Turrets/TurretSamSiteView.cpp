/*
 * Builds the model from the SAMSITE design data and sets its position (0.24, 0.17) away from the
 * transform.
 */
#include "combat/View/Turrets/TurretSamSiteView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretSamSiteView, "TurretSamSiteView");

void TurretSamSiteView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::SAMSITE); }
void TurretSamSiteView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
