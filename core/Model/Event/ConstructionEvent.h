/*
 * Declares the construction events as static members, shared by the whole program. The payload
 * types fix the signature of every handler: it takes exactly these types, by value or by const
 * reference.
 */
#pragma once
#include <memory>
#include <string>

#include "core/Model/Basic/BuildingModel.h"
#include "engine/Vector3.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class ConstructionEvent {
public:
    // The flag comes first and the building second; the building may be null, since Raise accepts
    // nullptr for a shared model.
    static Event<bool, std::shared_ptr<Model::Basic::BuildingModel>> MODE_CHANGED;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> BLD_PLACED;
    static Event<std::string> BLD_CONSTRUCTED;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>, int> ENERGY_GIVER_UPDATE;
    static Event<int, bool> CONST_LVL_UPDATED;
    static Event<std::string> CONST_CONFIRMED;
    static Event<std::string> CONST_ABORTED;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> CONST_COMPLETE;
    static Event<std::string> PLACEMENT_ACCEPTED;
    static Event<> PLACEMENT_ABORTED;
    static Event<bool> PLACEMENT_POSSIBLE;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> CONSTRUCTION_REQUEST_DIRECT;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> WALL_READY;
    static Event<> WALLS_UPDATED;
    static Event<engine::Vector3> WALL_REQUESTED;
};

}  // namespace Model::Event
