/*
 * Defines the map set-up events and registers them on the bus under names such as
 * InitEvent.MAP_UPDATED.
 */
#include "core/Model/Event/InitEvent.h"

namespace Model::Event {

Event<> InitEvent::MAIN_MAP_SET_UP{"InitEvent", "MAIN_MAP_SET_UP"};
Event<> InitEvent::FULL_MAP_SET_UP{"InitEvent", "FULL_MAP_SET_UP"};
// A trace shows this payload as its world type, seed and land type.
Event<std::shared_ptr<Model::Data::NewGameData>> InitEvent::MAP_REBUILD{"InitEvent", "MAP_REBUILD"};
Event<> InitEvent::MAP_UPDATED{"InitEvent", "MAP_UPDATED"};
Event<int, int> InitEvent::MAP_SIZE_AVAILABLE{"InitEvent", "MAP_SIZE_AVAILABLE"};
Event<engine::Vector3> InitEvent::MAP_CENTER_AVAILABLE{"InitEvent", "MAP_CENTER_AVAILABLE"};

}  // namespace Model::Event
