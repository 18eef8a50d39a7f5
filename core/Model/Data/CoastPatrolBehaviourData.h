#pragma once
#include "engine/Vector3.h"

namespace Model::Data {

// A ship patrolling the coast.
class CoastPatrolBehaviourData {
public:
    CoastPatrolBehaviourData();

    float inlandOffset = 5.f;
    engine::Vector3 originPos;
    engine::Vector3 targetPos;
    bool update = false;
};

}  // namespace Model::Data
