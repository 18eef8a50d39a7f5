/*
 * Keeps one process-wide generator state and serves draws from it, either from a queue of scripted
 * values or from the seeded generator. Each public draw asks the script first, falls back to Next,
 * and ends in Record, which counts it and, when tracing, logs the result. A scripted draw leaves
 * the generator untouched, so the seeded sequence resumes where it stopped.
 */
#include "engine/Random.h"

#include <cmath>

namespace engine {
namespace {
struct RandomState {
    std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};
    std::deque<float> script;
    bool trace = false;
    std::vector<Random::Draw> draws;
    std::uint64_t count = 0;
};
// Built on first use, so draws work even during static initialisation elsewhere; without a seed,
// the fixed start words give the same sequence each run.
RandomState& St() {
    static RandomState state;
    return state;
}
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint32_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}
std::uint32_t Next() {
    auto& s = St().s;
    std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    // Taken before the xors below change s[1]; the mixing needs the old word.
    std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}
void Record(const char* kind, double result) {
    auto& st = St();
    ++st.count;
    if (st.trace) st.draws.push_back({kind, result});
}
// Takes a scripted value if one is queued.
bool Scripted(float& v) {
    auto& st = St();
    if (st.script.empty()) return false;
    v = st.script.front();
    st.script.pop_front();
    // Written as a negation so that NaN becomes 0 too.
    if (!(v >= 0.f)) v = 0.f;
    if (v > 1.f) v = 1.f;
    return true;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    std::uint64_t x = seed;
    auto& s = St().s;
    for (auto& word : s) word = SplitMix(x);
    // An all-zero state would only ever produce zeros, so one bit is forced.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

float Random::NextUnit() {
    float v;
    if (Scripted(v)) return v;
    // 24 bits over 2^24 - 1 steps: both 0 and 1 can come out.
    return static_cast<float>(Next() >> 8) / 16777215.f;
}

float Random::value() {
    float v = NextUnit();
    Record("value", v);
    return v;
}

int Random::Range(int min, int max) {
    float v = 0.f;
    int result = min;
    if (Scripted(v)) {
        if (max > min) {
            long long span = static_cast<long long>(max) - min;
            long long k = static_cast<long long>(std::floor(static_cast<double>(v) * static_cast<double>(span)));
            // At v = 1 the floor equals the span: Range(0, 10) gives k = 10, capped to 9.
            if (k >= span) k = span - 1;
            result = static_cast<int>(min + k);
        }
    } else {
        // Drawn before the range check, so an empty range still advances the generator.
        std::uint32_t r = Next();
        if (max > min) {
            std::uint64_t span = static_cast<std::uint64_t>(static_cast<long long>(max) - min);
            // Takes the high half of a 64-bit product: r = 0x80000000 with span 10 gives 5.
            result = static_cast<int>(min + static_cast<long long>((static_cast<std::uint64_t>(r) * span) >> 32));
        }
    }
    Record("int", result);
    return result;
}

float Random::Range(float min, float max) {
    float v = NextUnit();
    float result = min + (max - min) * v;
    Record("float", result);
    return result;
}

std::uint32_t Random::NextUInt() {
    float v;
    std::uint32_t r = Scripted(v) ? static_cast<std::uint32_t>(static_cast<double>(v) * 4294967295.0) : Next();
    Record("uint", r);
    return r;
}

void Random::Script(const std::vector<float>& values) {
    for (float v : values) St().script.push_back(v);
}
void Random::ClearScript() { St().script.clear(); }
std::size_t Random::ScriptRemaining() { return St().script.size(); }
void Random::SetTrace(bool on) { St().trace = on; }
const std::vector<Random::Draw>& Random::Trace() { return St().draws; }
void Random::ClearTrace() { St().draws.clear(); }
std::uint64_t Random::DrawCount() { return St().count; }

}  // namespace engine
