#pragma once
#include "engine/Collider.h"

namespace engine {

// An axis-aligned box. The object's rotation moves the box centre but does not turn the box:
// map pieces stand upright in the x-y plane, so world-aligned boxes are all the game needs.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s);

    ColliderShape worldShape() const override;
    void ReadFields(const FieldReader& fields) override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
