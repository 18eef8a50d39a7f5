/*
 * Supplies the world-space sphere and its bounding box from a local radius, and reports radius
 * changes through ShapeChanged.
 */
#include "engine/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(SphereCollider, "SphereCollider");

void SphereCollider::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

ColliderShape SphereCollider::worldShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    Vector3 s = AbsScale();
    // Radius -0.5 with scale (1, 3, 2) gives 1.5: the sign is dropped and the largest axis wins.
    shape.radius = std::fabs(radius_) * std::max({s.x, s.y, s.z});
    shape.a = shape.b = WorldCenter();
    // The box takes full edge lengths, hence the diameter.
    float d = shape.radius * 2.f;
    shape.box = Bounds(shape.a, {d, d, d});
    return shape;
}

void SphereCollider::ReadFields(const FieldReader& fields) {
    Collider::ReadFields(fields);
    fields.Read("radius", radius_);
    // The radius was written directly, past setRadius, so the change is reported here.
    ShapeChanged();
}

}  // namespace engine
