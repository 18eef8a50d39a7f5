/*
 * Steps a 64-bit state by a constant and scrambles each step into 32 random bits.
 */
#include "engine/LocalRandom.h"

namespace engine {

void LocalRandom::SetSeed(std::uint32_t seed) { state_ = 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(seed) << 1); }

std::uint32_t LocalRandom::NextUInt() {
    // splitmix64: tiny state and good enough spread for visual effects.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below 1.
float LocalRandom::value() { return static_cast<float>(NextUInt() >> 8) * (1.f / 16777216.f); }

std::uint32_t LocalRandom::NextSeed() {
    static std::uint32_t counter = 0;
    return ++counter * 2654435761u;
}

}  // namespace engine
