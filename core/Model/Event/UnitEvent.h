/*
 * Declares program-wide events for a unit being added or removed; the shared pointer keeps the
 * model alive for whoever holds it.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/ObjectModel.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class UnitEvent {
public:
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> UNIT_ADDED;
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> UNIT_REMOVED;
};

}  // namespace Model::Event
