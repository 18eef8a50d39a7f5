#pragma once
#include "engine/Collider.h"

namespace engine {

// A capsule: a segment along one local axis (0 = x, 1 = y, 2 = z) swept by a sphere. The height
// includes both caps. The radius follows the larger scale of the two other axes, the height the
// scale of its own axis; unlike boxes, capsules turn with the object.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other) = default;

    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    // Axes outside 0..2 are logged and fall back to y.
    void setDirection(int axis);

    ColliderShape worldShape() const override;
    void ReadFields(const FieldReader& fields) override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace engine
