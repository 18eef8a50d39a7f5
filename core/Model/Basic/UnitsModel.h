#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Model::Basic {

// The transforms of the live enemies, buildings (turrets included) and material deposits, kept by
// the unit controller. The lists do not own the objects: an entry reads as null once its object
// is destroyed, and stays until it is removed or the next mission starts.
class UnitsModel {
public:
    using UnitList = std::vector<engine::Ref<engine::Transform>>;

    static UnitList enemies;
    static UnitList buildings;
    static UnitList materials;

    // The entries of a list whose objects still exist, in list order.
    static std::vector<engine::Transform*> Live(const UnitList& list);
};

}  // namespace Model::Basic
