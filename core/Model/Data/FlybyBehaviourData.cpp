/*
 * Supplies the default constructor; the starting values come from the header's member
 * initialisers.
 */
#include "core/Model/Data/FlybyBehaviourData.h"

namespace Model::Data {

FlybyBehaviourData::FlybyBehaviourData() = default;

}  // namespace Model::Data
