/*
 * Defines the game events and registers them on the bus; only GAME_NEW carries data, the others
 * are bare signals.
 */
#include "core/Model/Event/GameEvent.h"

namespace Model::Event {

Event<std::shared_ptr<Model::Data::NewGameData>> GameEvent::GAME_NEW{"GameEvent", "GAME_NEW"};
Event<> GameEvent::GAME_STARTED{"GameEvent", "GAME_STARTED"};
Event<> GameEvent::RETURN_TO_GAME{"GameEvent", "RETURN_TO_GAME"};
Event<> GameEvent::PAUSE{"GameEvent", "PAUSE"};
Event<> GameEvent::UNPAUSE{"GameEvent", "UNPAUSE"};

}  // namespace Model::Event
