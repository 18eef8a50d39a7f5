/*
 * Defines the turret's constructor out of line, defaulted.
 */
#include "core/Model/Basic/TurretModel.h"

namespace Model::Basic {

TurretModel::TurretModel() = default;

}  // namespace Model::Basic
