#include "core/Model/Basic/ConstructionModel.h"

#include <algorithm>

#include "core/Model/Basic/BuildingModel.h"
#include "engine/Debug.h"

namespace Model::Basic {

engine::Vector3 ConstructionModel::mapCenter;
std::vector<std::shared_ptr<BuildingModel>> ConstructionModel::constructedBuildings;

void ConstructionModel::Reset() { constructedBuildings = {}; }

bool ConstructionModel::Contains(const std::string& id) {
    return std::any_of(constructedBuildings.begin(), constructedBuildings.end(),
                       [&](const auto& b) { return b && b->id == id; });
}

bool ConstructionModel::AddBuilding(const std::shared_ptr<BuildingModel>& building) {
    if (!building) return false;
    if (Contains(building->id)) {
        engine::Debug::Log("ConstructionModel:AddBuilding: Building already in list!!");
        return false;
    }
    constructedBuildings.push_back(building);
    return true;
}

void ConstructionModel::RemoveBuilding(const std::shared_ptr<BuildingModel>& building) {
    if (!building || !Contains(building->id)) return;
    // The registered model is the view's own; should another object carry the id, the
    // registered one goes, so the registry never keeps a building that is gone.
    auto it = std::find(constructedBuildings.begin(), constructedBuildings.end(), building);
    if (it == constructedBuildings.end())
        it = std::find_if(constructedBuildings.begin(), constructedBuildings.end(),
                          [&](const auto& b) { return b && b->id == building->id; });
    constructedBuildings.erase(it);
}

}  // namespace Model::Basic
