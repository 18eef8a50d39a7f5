#pragma once

namespace engine {

// A component whose opacity an animator can drive (sprite renderers, canvas groups ...).
// The animator looks it up with GetComponent, so any component may implement it.
class AnimatedAlpha {
public:
    virtual ~AnimatedAlpha() = default;
    virtual float GetAnimatedAlpha() const = 0;
    virtual void SetAnimatedAlpha(float alpha) = 0;
};

}  // namespace engine
