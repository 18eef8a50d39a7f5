/*
 * Defines the static battle events with their class and member names as text; the template
 * argument sets what an event carries.
 */
#include "core/Model/Event/BattleEvents.h"

namespace Model::Event {

Event<std::shared_ptr<Model::Basic::BuildingModel>> BattleEvents::BUILDING_DESTROYED{"BattleEvents", "BUILDING_DESTROYED"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> BattleEvents::BUILDING_LOST_ENERGY{"BattleEvents", "BUILDING_LOST_ENERGY"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> BattleEvents::BUILDING_GAINED_ENERGY{"BattleEvents", "BUILDING_GAINED_ENERGY"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> BattleEvents::BUILDING_UNDER_ATTACK{"BattleEvents", "BUILDING_UNDER_ATTACK"};
// Carries no building, unlike BUILDING_UNDER_ATTACK, whose type includes the building's shared
// pointer.
Event<> BattleEvents::BUILDING_UNDER_ATTACK_INFORMATION{"BattleEvents", "BUILDING_UNDER_ATTACK_INFORMATION"};
Event<std::shared_ptr<Model::Basic::EnemyModel>> BattleEvents::ENEMY_DESTROYED{"BattleEvents", "ENEMY_DESTROYED"};
// The payload is a ShakeType, so the shake size travels with the event.
Event<Model::Enum::ShakeType> BattleEvents::EXPLO_SHAKE{"BattleEvents", "EXPLO_SHAKE"};
Event<bool> BattleEvents::TURRET_SELECTED{"BattleEvents", "TURRET_SELECTED"};

}  // namespace Model::Event
