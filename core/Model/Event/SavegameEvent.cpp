/*
 * Defines the eight static events for saving, loading and first start, none of which carries a
 * payload.
 */
#include "core/Model/Event/SavegameEvent.h"

namespace Model::Event {

Event<> SavegameEvent::CHECK_FIRST_START{"SavegameEvent", "CHECK_FIRST_START"};
Event<> SavegameEvent::FIRST_START{"SavegameEvent", "FIRST_START"};
Event<> SavegameEvent::SAVE_GAME{"SavegameEvent", "SAVE_GAME"};
Event<> SavegameEvent::LOAD_GAME{"SavegameEvent", "LOAD_GAME"};
Event<> SavegameEvent::SAVE_SETTINGS{"SavegameEvent", "SAVE_SETTINGS"};
Event<> SavegameEvent::LOAD_SETTINGS{"SavegameEvent", "LOAD_SETTINGS"};
// Differs from SAVE_SETTINGS by one letter and has the same type, so the compiler accepts either
// one in place of the other.
Event<> SavegameEvent::SAVED_SETTINGS{"SavegameEvent", "SAVED_SETTINGS"};
Event<> SavegameEvent::LOADED_SETTINGS{"SavegameEvent", "LOADED_SETTINGS"};

}  // namespace Model::Event
