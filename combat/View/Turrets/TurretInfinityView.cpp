/*
 * Builds the model from the INFINITY_ design data, with the focus (0.24, 0.17) away from the
 * transform in the map plane.
 */
#include "combat/View/Turrets/TurretInfinityView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretInfinityView, "TurretInfinityView");

void TurretInfinityView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::INFINITY_); }
void TurretInfinityView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
