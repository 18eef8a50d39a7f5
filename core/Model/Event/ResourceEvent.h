/*
 * Declares program-wide events about resources, with payloads ranging from a bare int to shared
 * model pointers.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Enum/ResourceType.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class ResourceEvent {
public:
    static Event<int> CASH_GAINED;
    static Event<int> MATERIALS_GAINED;
    static Event<int> EXOGAS_GAINED;
    // The resource type travels with the int, so one event can serve several types, unlike the
    // three int-only events above.
    static Event<Model::Enum::ResourceType, int> RESOURCE_CHANGED;
    static Event<std::shared_ptr<Model::Basic::ResourceModel>> RESOURCE_REMOVED;
    static Event<std::shared_ptr<Model::Basic::ResourceModel>, std::shared_ptr<Model::Basic::BuildingModel>> EXOGAS_RIFT_OCCUPIED;
};

}  // namespace Model::Event
