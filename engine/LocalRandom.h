#pragma once
#include <cstdint>

namespace engine {

// A small generator of its own for effects (particles, shakes) that must not take draws from
// the game's global generator, whose sequence the seeded map generation depends on.
class LocalRandom {
public:
    explicit LocalRandom(std::uint32_t seed = 1u) { SetSeed(seed); }
    void SetSeed(std::uint32_t seed);

    std::uint32_t NextUInt();
    // In [0, 1).
    float value();
    // In [min, max); min when max <= min.
    float Range(float min, float max) { return max > min ? min + (max - min) * value() : min; }

    // A fresh seed for a new effect: different for every call, the same sequence in every run.
    static std::uint32_t NextSeed();

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
