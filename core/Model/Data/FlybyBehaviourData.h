#pragma once
#include "engine/Vector3.h"

namespace Model::Data {

// A fly-by attack.
class FlybyBehaviourData {
public:
    FlybyBehaviourData();

    float magnitude = 5.f;
    engine::Vector3 flyTarget;
    engine::Vector3 originTarget;
};

}  // namespace Model::Data
