#pragma once
#include "engine/Vector3.h"

namespace engine {

class Transform;

// A transform's whole chain up to the world as one affine map: the same points as
// Transform::TransformPoint, for many points at the cost of one walk up the hierarchy.
struct WorldAffine {
    Vector3 origin{0.f, 0.f, 0.f};
    Vector3 x{1.f, 0.f, 0.f}, y{0.f, 1.f, 0.f}, z{0.f, 0.f, 1.f};

    WorldAffine() = default;  // the identity
    explicit WorldAffine(const Transform& t);
    Vector3 Apply(const Vector3& p) const { return origin + x * p.x + y * p.y + z * p.z; }
};

}  // namespace engine
