/*
 * Defines the default constructor; the fields keep their header values.
 */
#include "core/Model/Basic/CostsGainModel.h"

namespace Model::Basic {

CostsGainModel::CostsGainModel() = default;

}  // namespace Model::Basic
