/*
 * Plain settings with no logic: left untouched they give radius 5, speed 5, angle 0 and no random
 * additions.
 */
#pragma once
#include "engine/Vector3.h"

namespace Model::Data {

// Circling flight around a target.
class CircleBehaviourData {
public:
    CircleBehaviourData();

    engine::Vector3 circleTarget;
    float circleRadius = 5.f;
    float circleRadiusRandomAdd = 0.f;
    float circleOffsetRandomAdd = 0.f;
    float circleAngle = 0.f;
    float circleSpeed = 5.f;
};

}  // namespace Model::Data
