#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Vector3.h"

namespace Model::Basic {

class BuildingModel;

// The map centre and the registry of the buildings placed on the current map, in placing order.
class ConstructionModel {
public:
    static engine::Vector3 mapCenter;
    static std::vector<std::shared_ptr<BuildingModel>> constructedBuildings;

    // A new empty registry.
    static void Reset();
    // Appends the building unless a registered one has its id (logged, nothing added); true
    // when it was added.
    static bool AddBuilding(const std::shared_ptr<BuildingModel>& building);
    // Removes the registered model that has the building's id, if any.
    static void RemoveBuilding(const std::shared_ptr<BuildingModel>& building);
    // Whether a registered model has this id.
    static bool Contains(const std::string& id);
};

}  // namespace Model::Basic
