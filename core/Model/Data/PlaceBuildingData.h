#pragma once
#include "core/Model/Enum/BuildingType.h"
#include "engine/Vector2.h"

namespace Model::Data {

// A building that a mission places when its map is set up.
class PlaceBuildingData {
public:
    PlaceBuildingData(Model::Enum::BuildingType building, engine::Vector2 position);

    Model::Enum::BuildingType building;
    engine::Vector2 position;
};

}  // namespace Model::Data
