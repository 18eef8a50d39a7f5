/*
 * Declares program-wide events for choosing and running a skirmish. The two selection events carry
 * nothing, while those from the start onwards carry the mission as a shared pointer, so a holder
 * of a copy keeps it alive.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class SkirmishEvent {
public:
    static Event<> SKIRMISH_SELECTED;
    static Event<> SKIRMISH_MULTIPLAYER_SELECTED;
    static Event<std::shared_ptr<Model::Basic::MissionModel>> SKIRMISH_STARTED;
    static Event<std::shared_ptr<Model::Basic::MissionModel>> SKIRMISH_COMPLETE;
    static Event<std::shared_ptr<Model::Basic::MissionModel>> SKIRMISH_FAILED;
    static Event<std::shared_ptr<Model::Basic::MissionModel>> SKIRMISH_ABORTED;
};

}  // namespace Model::Event
