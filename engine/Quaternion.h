#pragma once
#include <cmath>

#include "engine/Vector3.h"

namespace engine {

// A rotation in the left-handed, Y-up frame: X is right, Z is forward. Euler(0, 90, 0) turns
// forward onto right, Euler(90, 0, 0) turns forward onto down.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Degrees; applied as z first, then x, then y (q = qy * qx * qz).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The angles Euler would need to rebuild this rotation, each in [0, 360). At the x = +-90
    // poles, where y and z turn about the same axis, z is 0 and y carries the whole turn.
    Vector3 eulerAngles() const;

    // Degrees about an axis of any length; a zero axis gives the identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Points forward along the given direction with the top towards up. A zero forward gives the
    // identity; an up parallel to forward is replaced by the shortest turn from Vector3::forward().
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest turn taking one direction onto another.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees of the turn between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    // Along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear blend along the shorter arc: cheaper than Slerp, uneven speed; t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta, without passing it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    static Quaternion Inverse(Quaternion q) { return q.Inverse(); }
    // The opposite turn; also right for quaternions that are not unit length. Zero gives the identity.
    Quaternion Inverse() const {
        float n = x * x + y * y + z * z + w * w;
        if (n == 1.0f) return {-x, -y, -z, w};
        if (!(n > 0.0f)) return identity();
        return {-x / n, -y / n, -z / n, w / n};
    }
    // Unit length; zero gives the identity.
    Quaternion normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        if (!(n > 1e-12f)) return identity();
        return {x / n, y / n, z / n, w / n};
    }
    void Normalize() { *this = normalized(); }

    // a * b turns by b first, then by a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
    // Rotates a vector; q should be unit length.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        Vector3 u(q.x, q.y, q.z);
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    // Same rotation: q and -q count as equal.
    friend bool operator==(Quaternion a, Quaternion b) { return 1.0f - std::fabs(Dot(a, b)) < 1e-6f; }
};

}  // namespace engine
