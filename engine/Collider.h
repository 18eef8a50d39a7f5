#pragma once
#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class PhysicsWorld;

// World-space shape of a collider, as the physics queries see it.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Bounds box;          // Box: the shape itself; every kind: its world bounds
    Vector3 a, b;        // Sphere: a is the centre; Capsule: ends of the inner segment
    float radius = 0.f;  // Sphere and Capsule
};

// Base of the 3D colliders. A collider takes part in queries while it is enabled and its object is
// active; it registers with its world's PhysicsWorld on enable and leaves it on disable.
class Collider : public Component {
public:
    Collider() = default;
    // A copy takes the settings, never the registration of the original.
    Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Offset of the shape in the object's local space.
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c);
    GameObject& attachedObject() const { return gameObject(); }

    // World-space axis-aligned bounds, following the object's position, rotation of the offset and scale.
    Bounds bounds() const { return worldShape().box; }
    virtual ColliderShape worldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const FieldReader& fields) override;

protected:
    // Shape settings changed: the physics world measures the collider again.
    void ShapeChanged();
    Vector3 WorldCenter() const;
    Vector3 AbsScale() const;

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vector3 center_;
    PhysicsWorld* physics_ = nullptr;
    int slot_ = -1;
};

}  // namespace engine
