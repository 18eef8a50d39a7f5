/*
 * Defines the shared unit lists and the filter over them.
 */
#include "core/Model/Basic/UnitsModel.h"

namespace Model::Basic {

UnitsModel::UnitList UnitsModel::enemies;
UnitsModel::UnitList UnitsModel::buildings;
UnitsModel::UnitList UnitsModel::materials;

// Returns raw pointers without ownership; use them at once, since an object destroyed later leaves
// one dangling.
std::vector<engine::Transform*> UnitsModel::Live(const UnitList& list) {
    std::vector<engine::Transform*> live;
    live.reserve(list.size());
    for (const auto& entry : list)
        if (engine::Transform* t = entry.get()) live.push_back(t);
    return live;
}

}  // namespace Model::Basic
