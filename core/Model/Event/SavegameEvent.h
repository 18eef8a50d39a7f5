/*
 * Declares payload-free events for savegames and settings; a listener learns only that one was
 * raised and must get the data elsewhere.
 */
#pragma once
#include <memory>

#include "core/Model/Event/Event.h"

namespace Model::Event {

class SavegameEvent {
public:
    static Event<> CHECK_FIRST_START;
    static Event<> FIRST_START;
    static Event<> SAVE_GAME;
    static Event<> LOAD_GAME;
    static Event<> SAVE_SETTINGS;
    static Event<> LOAD_SETTINGS;
    static Event<> SAVED_SETTINGS;
    static Event<> LOADED_SETTINGS;
};

}  // namespace Model::Event
