/*
 * Folds the parent chain, from the transform outward, into one map: each pass scales and rotates
 * the origin and axes, then shifts only the origin.
 */
#include "engine/WorldAffine.h"

#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace engine {

WorldAffine::WorldAffine(const Transform& t) {
    for (const Transform* c = &t; c; c = c->parent()) {
        const Quaternion& r = c->localRotation();
        const Vector3& s = c->localScale();
        origin = c->localPosition() + r * Vector3::Scale(s, origin);
        x = r * Vector3::Scale(s, x);
        y = r * Vector3::Scale(s, y);
        z = r * Vector3::Scale(s, z);
    }
}

}  // namespace engine
