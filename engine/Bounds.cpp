/*
 * Finds where a ray enters a box by narrowing one interval of distances, tEnter to tExit, axis by
 * axis until it is empty or all three slabs are done.
 */
#include "engine/Bounds.h"

#include <cmath>
#include <limits>

namespace engine {

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float& distance) const {
    distance = 0.0f;
    float length = direction.magnitude();
    if (!(length > 0.0f)) return false;
    Vector3 dir = direction / length;
    Vector3 lo = min();
    Vector3 hi = max();
    // Starting at 0 rules out boxes behind the origin: a slab from -4 to -2 ahead gives tExit =
    // -2, below tEnter.
    float tEnter = 0.0f;
    float tExit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis];
        float d = dir[axis];
        float a = lo[axis];
        float b = hi[axis];
        if (d == 0.0f) {
            // Parallel to this slab: inside it for the whole ray or never. Written so NaN misses.
            if (!(o >= a && o <= b)) return false;
            continue;
        }
        float t0 = (a - o) / d;
        float t1 = (b - o) / d;
        // The comparisons below would be false for NaN and let it pass as a hit.
        if (std::isnan(t0) || std::isnan(t1)) return false;
        if (t0 > t1) {
            float t = t0;
            t0 = t1;
            t1 = t;
        }
        if (t0 > tEnter) tEnter = t0;
        if (t1 < tExit) tExit = t1;
        if (!(tEnter <= tExit)) return false;
    }
    distance = tEnter;
    return true;
}

}  // namespace engine
