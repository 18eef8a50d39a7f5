#include "core/Model/Basic/ConstructionModel.h"

#include "core/Model/Basic/BuildingModel.h"

namespace Model::Basic {

engine::Vector3 ConstructionModel::mapCenter;
std::vector<std::shared_ptr<BuildingModel>> ConstructionModel::constructedBuildings;

void ConstructionModel::Reset() { constructedBuildings = {}; }

}  // namespace Model::Basic
