/*
 * Defines the mission's constructor and destructor out of line, both defaulted.
 */
#include "core/Model/Basic/MissionModel.h"

#include "core/Model/Basic/BuildingModel.h"

namespace Model::Basic {

MissionModel::MissionModel() = default;
MissionModel::~MissionModel() = default;

}  // namespace Model::Basic
