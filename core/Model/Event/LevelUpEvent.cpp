/*
 * Defines and registers one event, LevelUpEvent.TURRET_LVL_RESEARCHABLE, which carries a turret.
 */
#include "core/Model/Event/LevelUpEvent.h"

namespace Model::Event {

Event<std::shared_ptr<Model::Basic::TurretModel>> LevelUpEvent::TURRET_LVL_RESEARCHABLE{"LevelUpEvent", "TURRET_LVL_RESEARCHABLE"};

}  // namespace Model::Event
