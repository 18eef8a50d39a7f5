/*
 * Defines the construction events and registers each on the bus under the name its two strings
 * make, such as ConstructionEvent.BLD_PLACED. Registration runs in the constructors during static
 * initialization, in the order of the definitions below, which is also their order in
 * EventBase::All(). Lookups and traces use these strings, so they must be kept equal to the member
 * names by hand.
 */
#include "core/Model/Event/ConstructionEvent.h"

namespace Model::Event {

Event<bool, std::shared_ptr<Model::Basic::BuildingModel>> ConstructionEvent::MODE_CHANGED{"ConstructionEvent", "MODE_CHANGED"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> ConstructionEvent::BLD_PLACED{"ConstructionEvent", "BLD_PLACED"};
Event<std::string> ConstructionEvent::BLD_CONSTRUCTED{"ConstructionEvent", "BLD_CONSTRUCTED"};
Event<std::shared_ptr<Model::Basic::BuildingModel>, int> ConstructionEvent::ENERGY_GIVER_UPDATE{"ConstructionEvent", "ENERGY_GIVER_UPDATE"};
// Both values must match exactly: Raise(2, true) compiles, Raise(2, 1) does not, as an int is no
// bool here.
Event<int, bool> ConstructionEvent::CONST_LVL_UPDATED{"ConstructionEvent", "CONST_LVL_UPDATED"};
Event<std::string> ConstructionEvent::CONST_CONFIRMED{"ConstructionEvent", "CONST_CONFIRMED"};
Event<std::string> ConstructionEvent::CONST_ABORTED{"ConstructionEvent", "CONST_ABORTED"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> ConstructionEvent::CONST_COMPLETE{"ConstructionEvent", "CONST_COMPLETE"};
Event<std::string> ConstructionEvent::PLACEMENT_ACCEPTED{"ConstructionEvent", "PLACEMENT_ACCEPTED"};
Event<> ConstructionEvent::PLACEMENT_ABORTED{"ConstructionEvent", "PLACEMENT_ABORTED"};
Event<bool> ConstructionEvent::PLACEMENT_POSSIBLE{"ConstructionEvent", "PLACEMENT_POSSIBLE"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> ConstructionEvent::CONSTRUCTION_REQUEST_DIRECT{"ConstructionEvent", "CONSTRUCTION_REQUEST_DIRECT"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> ConstructionEvent::WALL_READY{"ConstructionEvent", "WALL_READY"};
Event<> ConstructionEvent::WALLS_UPDATED{"ConstructionEvent", "WALLS_UPDATED"};
Event<engine::Vector3> ConstructionEvent::WALL_REQUESTED{"ConstructionEvent", "WALL_REQUESTED"};

}  // namespace Model::Event
