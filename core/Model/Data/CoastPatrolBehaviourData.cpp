/*
 * Defaults the constructor; the starting values are the header's member initialisers.
 */
#include "core/Model/Data/CoastPatrolBehaviourData.h"

namespace Model::Data {

CoastPatrolBehaviourData::CoastPatrolBehaviourData() = default;

}  // namespace Model::Data
