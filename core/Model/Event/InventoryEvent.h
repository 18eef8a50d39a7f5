/*
 * Declares the inventory events as static members.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/ObjectModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Enum/ObjectType.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class InventoryEvent {
public:
    static Event<Model::Enum::ObjectType> SWITCHED;
    static Event<> UPDATED;
    static Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> WEAPON_ADDED;
    // Handlers take the base model whatever subclass was raised, so one that needs the subclass
    // must cast.
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> ITEM_CLICKED;
};

}  // namespace Model::Event
