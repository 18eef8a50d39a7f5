/*
 * Defines the default constructor, which adds no setup of its own.
 */
#include "core/Model/Data/CircleBehaviourData.h"

namespace Model::Data {

CircleBehaviourData::CircleBehaviourData() = default;

}  // namespace Model::Data
