/*
 * Provides a two-float value type with arithmetic, interpolation and distance helpers, mostly
 * inline. Compound assignments go through the binary operators, and Distance and Approximately
 * both measure the length of a difference. An index outside 0..1 ends in BadIndex.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // 0 is x, 1 is y. Any other index logs an error; reads give 0 and writes are dropped.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : BadIndex(i)); }
    // Returns a copy, so the scratch value behind BadIndex is not exposed here.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : BadIndex(i)); }

    // Avoids the square root, which is enough for comparing against a squared limit.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Unit length, or zero for vectors too short to have a reliable direction.
    Vector2 normalized() const {
        float m = magnitude();
        // (3, 4) has m = 5 and gives (0.6, 0.8). A NaN length fails the comparison and also yields
        // zero.
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = normalized(); }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Exact comparison; use Approximately for computed values.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // With a = (0, 0), b = (10, 0) and t = 1.5 the result stops at (10, 0), where
        // LerpUnclamped gives (15, 0).
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * t;
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
    // Returns target itself once it is within reach; a negative delta moves away from it. From (0,
    // 0) to (3, 4) with delta 2 gives (1.2, 1.6).
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to);
    // Shortens v without turning it: (6, 8) with maxLength 5 becomes (3, 4). A vector within the
    // limit comes back unchanged.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // True when the two points lie within tolerance of each other.
    static bool Approximately(Vector2 a, Vector2 b, float tolerance = 1e-5f) {
        return (a - b).sqrMagnitude() <= tolerance * tolerance;
    }

private:
    // Yields a per-thread float reset to 0 on each call, giving the mutable operator[] something
    // to refer to.
    static float& BadIndex(int i);
};

}  // namespace engine
