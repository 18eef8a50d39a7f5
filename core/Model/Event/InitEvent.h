/*
 * Declares the map set-up events as static members.
 */
#pragma once
#include <memory>

#include "core/Model/Data/NewGameData.h"
#include "engine/Vector3.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class InitEvent {
public:
    static Event<> MAIN_MAP_SET_UP;
    static Event<> FULL_MAP_SET_UP;
    static Event<std::shared_ptr<Model::Data::NewGameData>> MAP_REBUILD;
    static Event<> MAP_UPDATED;
    // Two values of equal type: the compiler cannot catch swapped arguments, so raisers and
    // handlers must agree on the order.
    static Event<int, int> MAP_SIZE_AVAILABLE;
    static Event<engine::Vector3> MAP_CENTER_AVAILABLE;
};

}  // namespace Model::Event
