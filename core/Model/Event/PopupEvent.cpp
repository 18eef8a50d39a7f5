/*
 * Defines the two static popup events, each constructed with its class name and member name as
 * strings.
 */
#include "core/Model/Event/PopupEvent.h"

namespace Model::Event {

Event<bool> PopupEvent::POPUP_VISIBLE{"PopupEvent", "POPUP_VISIBLE"};
Event<> PopupEvent::POPUP_INVISIBLE{"PopupEvent", "POPUP_INVISIBLE"};

}  // namespace Model::Event
