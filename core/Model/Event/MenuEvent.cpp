/*
 * Defines the menu events and registers them on the bus. None has a payload, so a trace shows an
 * empty argument array and only the event name tells them apart. A new menu event needs a
 * declaration in the class and a definition with its name strings here.
 */
#include "core/Model/Event/MenuEvent.h"

namespace Model::Event {

Event<> MenuEvent::MENU_MAIN{"MenuEvent", "MENU_MAIN"};
Event<> MenuEvent::MENU_SETTINGS{"MenuEvent", "MENU_SETTINGS"};
Event<> MenuEvent::MENU_QUIT{"MenuEvent", "MENU_QUIT"};
Event<> MenuEvent::MENU_MISSION{"MenuEvent", "MENU_MISSION"};
Event<> MenuEvent::MENU_SKIRMISH{"MenuEvent", "MENU_SKIRMISH"};
Event<> MenuEvent::MENU_HELP{"MenuEvent", "MENU_HELP"};
Event<> MenuEvent::MENU_MISSION_MULTIPLAYER{"MenuEvent", "MENU_MISSION_MULTIPLAYER"};
Event<> MenuEvent::MENU_SKIRMISH_MULTIPLAYER{"MenuEvent", "MENU_SKIRMISH_MULTIPLAYER"};
Event<> MenuEvent::MENU_CREDITS{"MenuEvent", "MENU_CREDITS"};
Event<> MenuEvent::MENU_DEBUG{"MenuEvent", "MENU_DEBUG"};
Event<> MenuEvent::MENU_SINGLEPLAYER{"MenuEvent", "MENU_SINGLEPLAYER"};
Event<> MenuEvent::MENU_MULTIPLAYER{"MenuEvent", "MENU_MULTIPLAYER"};

}  // namespace Model::Event
