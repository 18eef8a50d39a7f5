/*
 * Declares the menu events as static members without payload. Their shared signature lets one
 * parameterless handler be added to several of them, but it is not told which was raised.
 */
#pragma once
#include <memory>

#include "core/Model/Event/Event.h"

namespace Model::Event {

class MenuEvent {
public:
    static Event<> MENU_MAIN;
    static Event<> MENU_SETTINGS;
    static Event<> MENU_QUIT;
    static Event<> MENU_MISSION;
    static Event<> MENU_SKIRMISH;
    static Event<> MENU_HELP;
    static Event<> MENU_MISSION_MULTIPLAYER;
    static Event<> MENU_SKIRMISH_MULTIPLAYER;
    static Event<> MENU_CREDITS;
    static Event<> MENU_DEBUG;
    static Event<> MENU_SINGLEPLAYER;
    static Event<> MENU_MULTIPLAYER;
};

}  // namespace Model::Event
