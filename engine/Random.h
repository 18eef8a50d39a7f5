#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {

// The one global random generator. Our own algorithm (xoshiro128** over a splitmix-seeded state),
// so a seed gives the same draws on every standard library. Tests can script draws and trace them.
class Random {
public:
    static void InitState(std::uint32_t seed);

    // In [0, 1], both ends possible.
    static float value();
    // Whole number in [min, max); returns min when max <= min, and still consumes one draw.
    static int Range(int min, int max);
    // Fractional number in [min, max], both ends possible.
    static float Range(float min, float max);
    // Raw 32-bit draw (counts as one draw).
    static std::uint32_t NextUInt();

    // Scripted draws: each following draw takes the next value in [0, 1] from the script instead
    // of the generator (an int range maps it to min + floor(v * (max - min)), capped below max).
    static void Script(const std::vector<float>& values);
    static void ClearScript();
    static std::size_t ScriptRemaining();

    struct Draw {
        std::string kind;  // "value", "int", "float", "uint"
        double result;
    };
    static void SetTrace(bool on);
    static const std::vector<Draw>& Trace();
    static void ClearTrace();
    static std::uint64_t DrawCount();

private:
    static float NextUnit();
};

}  // namespace engine
