/*
 * Defines the default constructor, which leaves the fields at their header values.
 */
#include "core/Model/Basic/BuildingModel.h"

namespace Model::Basic {

BuildingModel::BuildingModel() = default;

}  // namespace Model::Basic
