/*
 * Gives the six static resource events their single definition, so every includer of the header
 * shares the same objects. The two strings repeat the class and member names by hand, so a rename
 * must update them too.
 */
#include "core/Model/Event/ResourceEvent.h"

namespace Model::Event {

Event<int> ResourceEvent::CASH_GAINED{"ResourceEvent", "CASH_GAINED"};
Event<int> ResourceEvent::MATERIALS_GAINED{"ResourceEvent", "MATERIALS_GAINED"};
Event<int> ResourceEvent::EXOGAS_GAINED{"ResourceEvent", "EXOGAS_GAINED"};
Event<Model::Enum::ResourceType, int> ResourceEvent::RESOURCE_CHANGED{"ResourceEvent", "RESOURCE_CHANGED"};
Event<std::shared_ptr<Model::Basic::ResourceModel>> ResourceEvent::RESOURCE_REMOVED{"ResourceEvent", "RESOURCE_REMOVED"};
Event<std::shared_ptr<Model::Basic::ResourceModel>, std::shared_ptr<Model::Basic::BuildingModel>> ResourceEvent::EXOGAS_RIFT_OCCUPIED{"ResourceEvent", "EXOGAS_RIFT_OCCUPIED"};

}  // namespace Model::Event
