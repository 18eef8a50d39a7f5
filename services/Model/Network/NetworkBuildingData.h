#pragma once
#include <memory>
#include <vector>

#include "core/Model/Basic/BuildingModel.h"

namespace Model::Network {

// The building part of a change set. Entries are the game's live models (turrets included), so a
// model changed later is changed in every set that lists it.
class NetworkBuildingData {
public:
    NetworkBuildingData();

    std::vector<std::shared_ptr<Model::Basic::BuildingModel>> newBuildings;
    std::vector<std::shared_ptr<Model::Basic::BuildingModel>> destroyedBuildings;
    std::vector<std::shared_ptr<Model::Basic::BuildingModel>> updatedBuildings;
};

}  // namespace Model::Network
