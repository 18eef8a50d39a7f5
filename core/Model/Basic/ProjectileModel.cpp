/*
 * Defines the constructor out of line; the header's initialisers supply the values.
 */
#include "core/Model/Basic/ProjectileModel.h"

namespace Model::Basic {

ProjectileModel::ProjectileModel() = default;

}  // namespace Model::Basic
