/*
 * Ties the shared turret view to the ATOMIC_BOMB type for its construction details and sets the
 * focus to fixed coordinates.
 */
#include "combat/View/Turrets/TurretAtomicBombView.h"

#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretAtomicBombView, "TurretAtomicBombView");

void TurretAtomicBombView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::ATOMIC_BOMB); }
void TurretAtomicBombView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets
