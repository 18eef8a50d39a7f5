#pragma once
#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

// A flat box in the x-y plane. It only gives bounds: the 3D queries and triggers ignore it.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger) { isTrigger_ = trigger; }
    const Vector2& offset() const { return offset_; }
    void setOffset(const Vector2& o) { offset_ = o; }
    const Vector2& size() const { return size_; }
    void setSize(const Vector2& s) { size_ = s; }

    // World bounds with zero depth, at the object's z.
    Bounds bounds() const;
    void ReadFields(const FieldReader& fields) override;

private:
    bool isTrigger_ = false;
    Vector2 offset_;
    Vector2 size_ = {1.f, 1.f};
};

}  // namespace engine
