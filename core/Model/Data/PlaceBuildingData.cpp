/*
 * Stores the building kind and position as given, without checking the position.
 */
#include "core/Model/Data/PlaceBuildingData.h"

namespace Model::Data {

PlaceBuildingData::PlaceBuildingData(Model::Enum::BuildingType building_, engine::Vector2 position_)
    : building(building_), position(position_) {}

}  // namespace Model::Data
