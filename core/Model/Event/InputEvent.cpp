/*
 * Defines the click events and registers them on the bus; none carries data.
 */
#include "core/Model/Event/InputEvent.h"

namespace Model::Event {

Event<> InputEvent::CLICK{"InputEvent", "CLICK"};
Event<> InputEvent::CLICK_NO_UI{"InputEvent", "CLICK_NO_UI"};
Event<> InputEvent::CLICK_NO_UI_NO_HOLD{"InputEvent", "CLICK_NO_UI_NO_HOLD"};

}  // namespace Model::Event
