#pragma once
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Tool {

enum class WheelSide { Left = 0, Right = 1 };
enum class TrackSide { Left = 0, Right = 1 };

// One wheel of a WheelAnimator: the wheel, whether it steers, and the suspension object made
// for it at start.
class AnimatedWheel {
public:
    engine::Ref<engine::Transform> transform;
    bool front = false;
    WheelSide side = WheelSide::Left;
    engine::Ref<engine::Transform> parent;
};

}  // namespace Tool
