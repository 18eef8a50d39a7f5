/*
 * Gives the base class NAPALMIZER as the type to load and sets the model's position (0.24, 0.17)
 * from the transform.
 */
#include "combat/View/Turrets/TurretNapalmizerView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretNapalmizerView, "TurretNapalmizerView");

void TurretNapalmizerView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::NAPALMIZER); }
void TurretNapalmizerView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
