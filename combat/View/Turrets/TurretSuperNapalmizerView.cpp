/*
 * Has the base class load the SUPER_NAPALMIZER design data and shifts the model's position by
 * (0.24, 0.17) relative to the transform.
 */
#include "combat/View/Turrets/TurretSuperNapalmizerView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretSuperNapalmizerView, "TurretSuperNapalmizerView");

void TurretSuperNapalmizerView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::SUPER_NAPALMIZER); }
void TurretSuperNapalmizerView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
