/*
 * Declares two program-wide popup events, of which only the visible one carries a bool.
 */
#pragma once
#include <memory>

#include "core/Model/Event/Event.h"

namespace Model::Event {

class PopupEvent {
public:
    static Event<bool> POPUP_VISIBLE;
    static Event<> POPUP_INVISIBLE;
};

}  // namespace Model::Event
