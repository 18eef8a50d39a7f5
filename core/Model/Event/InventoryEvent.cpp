/*
 * Defines the inventory events and registers them on the bus.
 */
#include "core/Model/Event/InventoryEvent.h"

namespace Model::Event {

Event<Model::Enum::ObjectType> InventoryEvent::SWITCHED{"InventoryEvent", "SWITCHED"};
Event<> InventoryEvent::UPDATED{"InventoryEvent", "UPDATED"};
Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> InventoryEvent::WEAPON_ADDED{"InventoryEvent", "WEAPON_ADDED"};
// A subclass model may be raised here; the trace finds its class by run-time casts.
Event<std::shared_ptr<Model::Basic::ObjectModel>> InventoryEvent::ITEM_CLICKED{"InventoryEvent", "ITEM_CLICKED"};

}  // namespace Model::Event
