/*
 * Builds a world-space capsule from a local radius, height and axis. The setters store a value and
 * report the change through ShapeChanged, while worldShape works from the current transform on
 * each call.
 */
#include "engine/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/Transform.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(CapsuleCollider, "CapsuleCollider");

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Debug::LogError("CapsuleCollider: direction " + std::to_string(axis) + " is not an axis (0, 1 or 2); using 1");
        axis = 1;
    }
    direction_ = axis;
    ShapeChanged();
}

ColliderShape CapsuleCollider::worldShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    Vector3 s = AbsScale();
    float along = s[direction_];
    // The modulo picks the two other axes: for direction 2 they are 0 and 1.
    float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    shape.radius = std::fabs(radius_) * across;
    // Height 2 and radius 0.5 at scale 1 leave a half segment of 0.5. With the other axes scaled
    // by 3 the radius is 1.5, and the clamp to 0 makes the shape a sphere.
    float half = std::max(0.f, std::fabs(height_) * along * 0.5f - shape.radius);
    Vector3 axis;
    axis[direction_] = 1.f;
    axis = transform().rotation() * axis;
    Vector3 c = WorldCenter();
    shape.a = c - axis * half;
    shape.b = c + axis * half;
    Vector3 r(shape.radius, shape.radius, shape.radius);
    shape.box.SetMinMax(Vector3::Min(shape.a, shape.b) - r, Vector3::Max(shape.a, shape.b) + r);
    return shape;
}

void CapsuleCollider::ReadFields(const FieldReader& fields) {
    Collider::ReadFields(fields);
    fields.Read("radius", radius_);
    fields.Read("height", height_);
    int axis = direction_;
    fields.Read("direction", axis);
    // Goes through the setter because worldShape indexes vectors with the direction; its
    // ShapeChanged also covers the radius and height read above.
    setDirection(axis);
}

}  // namespace engine
