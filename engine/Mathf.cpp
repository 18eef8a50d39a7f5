#include "engine/Mathf.h"

#include <array>
#include <cstdint>

#include "engine/Time.h"

namespace engine {
namespace {

// 0..255 shuffled by a fixed LCG, twice over so lookups never wrap. Built at compile time, so the
// noise field is the same in every build and on every platform.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 0x5eed1234u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        // High bits of an LCG are the well-mixed ones.
        int j = static_cast<int>((state >> 16) % static_cast<std::uint32_t>(i + 1));
        std::uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    std::array<std::uint8_t, 512> twice{};
    for (int i = 0; i < 512; ++i) twice[i] = p[i & 255];
    return twice;
}
constexpr std::array<std::uint8_t, 512> kPerm = MakePermutation();

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Grad(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

// Lattice cell index in [0, 255] and the offset inside the cell. Exact for any finite float:
// the cell is reduced modulo 256 in float before the int conversion.
int Cell(float v, float& frac) {
    float whole = std::floor(v);
    frac = v - whole;
    return static_cast<int>(whole - 256.0f * std::floor(whole / 256.0f)) & 255;
}

}  // namespace

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // A zero step would divide by zero below; a negative one would run the spring backwards.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = Max(0.0f, maxSpeed) * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Stop at the target instead of passing it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime);
}

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float xf = 0.0f;
    float yf = 0.0f;
    int xi = Cell(x, xf);
    int yi = Cell(y, yf);
    float u = Fade(xf);
    float v = Fade(yf);
    int a = kPerm[xi] + yi;
    int b = kPerm[xi + 1] + yi;
    float n00 = Grad(kPerm[a], xf, yf);
    float n10 = Grad(kPerm[b], xf - 1.0f, yf);
    float n01 = Grad(kPerm[a + 1], xf, yf - 1.0f);
    float n11 = Grad(kPerm[b + 1], xf - 1.0f, yf - 1.0f);
    float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // The raw field stays within [-1, 1]; map it onto [0, 1].
    return Clamp01(n * 0.5f + 0.5f);
}

}  // namespace engine
