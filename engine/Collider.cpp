/*
 * Ties a collider's life cycle and settings to the physics world. A non-null physics_ means
 * registered: enabling registers only without it, and setting changes, disabling and destruction
 * reach the physics world only with it.
 */
#include "engine/Collider.h"

#include <cmath>

#include "engine/FieldReader.h"
#include "engine/PhysicsWorld.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

Collider::~Collider() {
    // Worlds tear down without OnDisable; leave the physics world quietly then.
    if (physics_) physics_->Unregister(*this, false);
}

void Collider::setIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::setCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // An unregistered collider has nothing to invalidate; its settings are simply kept.
    if (physics_) physics_->Invalidate(*this);
}

Vector3 Collider::WorldCenter() const { return transform().TransformPoint(center_); }

Vector3 Collider::AbsScale() const {
    Vector3 s = transform().lossyScale();
    // Mirrored objects have negative scales; a scale of -2 must measure as 2.
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

void Collider::OnEnable() {
    if (!physics_) world().Service<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    if (physics_) physics_->Unregister(*this, true);
}

void Collider::ReadFields(const FieldReader& fields) {
    fields.Read("isTrigger", isTrigger_);
    fields.Read("center", center_);
    ShapeChanged();
}

}  // namespace engine
