/*
 * Declares the mission events as static members. Some carry a mission, one a save game and the
 * rest nothing.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/SaveGameData.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class MissionEvent {
public:
    static Event<> MISSION_SELECTED;
    static Event<> MISSION_MULTIPLAYER_SELECTED;
    // The mission may be null, since Raise accepts nullptr; the same goes for the other events
    // with a shared payload.
    static Event<std::shared_ptr<Model::Basic::MissionModel>> MISSION_STARTED;
    static Event<std::shared_ptr<Model::Data::SaveGameData>> MISSION_LOADED;
    static Event<std::shared_ptr<Model::Basic::MissionModel>> MISSION_COMPLETE;
    static Event<std::shared_ptr<Model::Basic::MissionModel>> MISSION_FAILED;
    static Event<std::shared_ptr<Model::Basic::MissionModel>> MISSION_ABORTED;
    static Event<> MISSION_RESTARTED;
    static Event<> LAST_BOSS;
};

}  // namespace Model::Event
