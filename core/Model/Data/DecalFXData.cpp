/*
 * Defaults the constructor out of line; the header's initialisers supply the values.
 */
#include "core/Model/Data/DecalFXData.h"

namespace Model::Data {

DecalFXData::DecalFXData() = default;

}  // namespace Model::Data
