/*
 * Declares one event that passes message data by shared pointer, which may be null.
 */
#pragma once
#include <memory>

#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class MiniMessageEvent {
public:
    static Event<std::shared_ptr<Model::Data::MiniMessageData>> MINIMESSAGE_CAST;
};

}  // namespace Model::Event
