/*
 * Defines the constructor with engine::Tile's header included.
 */
#include "core/Model/Basic/ScenarioModel.h"

#include "engine/Tile.h"

namespace Model::Basic {

ScenarioModel::ScenarioModel() = default;

}  // namespace Model::Basic
