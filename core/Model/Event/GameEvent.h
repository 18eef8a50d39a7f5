/*
 * Declares the game events as static members.
 */
#pragma once
#include <memory>

#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class GameEvent {
public:
    // Raise accepts nullptr here, so a handler must check the data before reading it.
    static Event<std::shared_ptr<Model::Data::NewGameData>> GAME_NEW;
    static Event<> GAME_STARTED;
    static Event<> RETURN_TO_GAME;
    static Event<> PAUSE;
    static Event<> UNPAUSE;
};

}  // namespace Model::Event
