/*
 * Loads a flat box and computes its world bounds afresh from the transform at each call, so
 * nothing needs updating when the object moves.
 */
#include "engine/BoxCollider2D.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Transform.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(BoxCollider2D, "BoxCollider2D");

Bounds BoxCollider2D::bounds() const {
    Vector3 s = transform().lossyScale();
    Vector3 c = transform().TransformPoint(Vector3(offset_));
    // A mirrored object keeps a positive size: 2 at scale -3 gives 6.
    return Bounds(c, {std::fabs(size_.x * s.x), std::fabs(size_.y * s.y), 0.f});
}

void BoxCollider2D::ReadFields(const FieldReader& fields) {
    fields.Read("isTrigger", isTrigger_);
    fields.Read("offset", offset_);
    fields.Read("size", size_);
}

}  // namespace engine
