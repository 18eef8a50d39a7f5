/*
 * Builds the turret from the ULTRAVOLT design data, its model's position lying (0.24, 0.17) off
 * the transform.
 */
#include "combat/View/Turrets/TurretUltravoltView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretUltravoltView, "TurretUltravoltView");

void TurretUltravoltView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::ULTRAVOLT); }
void TurretUltravoltView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
