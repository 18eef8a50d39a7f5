#pragma once
#include "core/Model/Enum/TurretType.h"
#include "engine/Vector2.h"

namespace Model::Data {

// A turret that a mission places when its map is set up.
class PlaceTurretData {
public:
    PlaceTurretData(Model::Enum::TurretType turret, engine::Vector2 position);

    Model::Enum::TurretType turret;
    engine::Vector2 position;
};

}  // namespace Model::Data
