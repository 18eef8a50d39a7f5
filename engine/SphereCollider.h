#pragma once
#include "engine/Collider.h"

namespace engine {

// A sphere; its radius follows the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;

    float radius() const { return radius_; }
    void setRadius(float r);

    ColliderShape worldShape() const override;
    void ReadFields(const FieldReader& fields) override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
