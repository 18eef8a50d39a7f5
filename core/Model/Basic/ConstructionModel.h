#pragma once
#include <memory>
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
};

}  // namespace Model::Basic
