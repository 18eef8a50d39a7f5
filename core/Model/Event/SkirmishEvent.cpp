/*
 * Defines the six static skirmish events, each tagged with its class and member name.
 */
#include "core/Model/Event/SkirmishEvent.h"

namespace Model::Event {

Event<> SkirmishEvent::SKIRMISH_SELECTED{"SkirmishEvent", "SKIRMISH_SELECTED"};
Event<> SkirmishEvent::SKIRMISH_MULTIPLAYER_SELECTED{"SkirmishEvent", "SKIRMISH_MULTIPLAYER_SELECTED"};
// From here on the events carry the mission model. The four share one type, so mixing up started,
// complete, failed and aborted is not caught at compile time.
Event<std::shared_ptr<Model::Basic::MissionModel>> SkirmishEvent::SKIRMISH_STARTED{"SkirmishEvent", "SKIRMISH_STARTED"};
Event<std::shared_ptr<Model::Basic::MissionModel>> SkirmishEvent::SKIRMISH_COMPLETE{"SkirmishEvent", "SKIRMISH_COMPLETE"};
Event<std::shared_ptr<Model::Basic::MissionModel>> SkirmishEvent::SKIRMISH_FAILED{"SkirmishEvent", "SKIRMISH_FAILED"};
Event<std::shared_ptr<Model::Basic::MissionModel>> SkirmishEvent::SKIRMISH_ABORTED{"SkirmishEvent", "SKIRMISH_ABORTED"};

}  // namespace Model::Event
