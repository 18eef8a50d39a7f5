/*
 * Stores the turret kind and position as given, without checking the position.
 */
#include "core/Model/Data/PlaceTurretData.h"

namespace Model::Data {

PlaceTurretData::PlaceTurretData(Model::Enum::TurretType turret_, engine::Vector2 position_)
    : turret(turret_), position(position_) {}

}  // namespace Model::Data
