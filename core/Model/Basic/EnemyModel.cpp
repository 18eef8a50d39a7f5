/*
 * Defines the default constructor, which leaves the fields at their header values.
 */
#include "core/Model/Basic/EnemyModel.h"

#include "core/Model/Basic/ProjectileModel.h"

namespace Model::Basic {

EnemyModel::EnemyModel() = default;

}  // namespace Model::Basic
