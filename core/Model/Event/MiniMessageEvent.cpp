/*
 * Defines one event and registers it on the bus as MiniMessageEvent.MINIMESSAGE_CAST.
 */
#include "core/Model/Event/MiniMessageEvent.h"

namespace Model::Event {

Event<std::shared_ptr<Model::Data::MiniMessageData>> MiniMessageEvent::MINIMESSAGE_CAST{"MiniMessageEvent", "MINIMESSAGE_CAST"};

}  // namespace Model::Event
