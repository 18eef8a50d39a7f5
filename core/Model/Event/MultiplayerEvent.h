/*
 * Declares the multiplayer unit events. All have the same payload, so the compiler accepts a
 * handler on the wrong one: subscribing to UNIT_ADDED instead of OTHER_UNIT_ADDED gives no error.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/ObjectModel.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class MultiplayerEvent {
public:
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> UNIT_ADDED;
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> UNIT_REMOVED;
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> UNIT_UPDATED;
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> OTHER_UNIT_ADDED;
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> OTHER_UNIT_REMOVED;
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> OTHER_UNIT_UPDATED;
};

}  // namespace Model::Event
