/*
 * Builds the world-space box of a collider from its scaled size and centre, and reports each size
 * change through ShapeChanged.
 */
#include "engine/BoxCollider.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(BoxCollider, "BoxCollider");

void BoxCollider::setSize(const Vector3& s) {
    size_ = s;
    ShapeChanged();
}

ColliderShape BoxCollider::worldShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    Vector3 s = Vector3::Scale(AbsScale(), size_);
    // A negative size would otherwise put the box's min above its max.
    shape.box = Bounds(WorldCenter(), {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return shape;
}

void BoxCollider::ReadFields(const FieldReader& fields) {
    Collider::ReadFields(fields);
    fields.Read("size", size_);
    ShapeChanged();
}

}  // namespace engine
