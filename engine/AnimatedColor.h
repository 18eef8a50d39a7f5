#pragma once
#include "engine/Color.h"

namespace engine {

// A component whose tint an animator can drive; the animator looks it up with GetComponent.
class AnimatedColor {
public:
    virtual ~AnimatedColor() = default;
    virtual Color GetAnimatedColor() const = 0;
    virtual void SetAnimatedColor(const Color& color) = 0;
};

}  // namespace engine
