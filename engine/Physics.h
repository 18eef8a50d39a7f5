#pragma once
#include <limits>
#include <vector>

#include "engine/RaycastHit.h"
#include "engine/Vector3.h"

namespace engine {

// Physics queries on the current world. Triggers are hit too; disabled colliders, colliders on
// inactive objects or on objects being destroyed are not, nor is a collider the ray starts inside.
// Boxes are axis-aligned in world space (see BoxCollider).
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance. A zero direction hits nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit) {
        return Raycast(origin, direction, Infinity, hit);
    }
    // Every collider hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity);
};

}  // namespace engine
