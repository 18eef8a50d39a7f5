/*
 * Defines the mission events and registers them on the bus in this order.
 */
#include "core/Model/Event/MissionEvent.h"

namespace Model::Event {

Event<> MissionEvent::MISSION_SELECTED{"MissionEvent", "MISSION_SELECTED"};
Event<> MissionEvent::MISSION_MULTIPLAYER_SELECTED{"MissionEvent", "MISSION_MULTIPLAYER_SELECTED"};
Event<std::shared_ptr<Model::Basic::MissionModel>> MissionEvent::MISSION_STARTED{"MissionEvent", "MISSION_STARTED"};
// Carries a save game, not a mission like MISSION_STARTED, so the two need separate handlers. Its
// trace holds the mission and campaign levels only when the save has a game play model.
Event<std::shared_ptr<Model::Data::SaveGameData>> MissionEvent::MISSION_LOADED{"MissionEvent", "MISSION_LOADED"};
Event<std::shared_ptr<Model::Basic::MissionModel>> MissionEvent::MISSION_COMPLETE{"MissionEvent", "MISSION_COMPLETE"};
Event<std::shared_ptr<Model::Basic::MissionModel>> MissionEvent::MISSION_FAILED{"MissionEvent", "MISSION_FAILED"};
Event<std::shared_ptr<Model::Basic::MissionModel>> MissionEvent::MISSION_ABORTED{"MissionEvent", "MISSION_ABORTED"};
Event<> MissionEvent::MISSION_RESTARTED{"MissionEvent", "MISSION_RESTARTED"};
Event<> MissionEvent::LAST_BOSS{"MissionEvent", "LAST_BOSS"};

}  // namespace Model::Event
