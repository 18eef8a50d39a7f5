/*
 * Declares three click signals, raised and handled without any payload.
 */
#pragma once
#include <memory>

#include "core/Model/Event/Event.h"

namespace Model::Event {

class InputEvent {
public:
    static Event<> CLICK;
    static Event<> CLICK_NO_UI;
    static Event<> CLICK_NO_UI_NO_HOLD;
};

}  // namespace Model::Event
