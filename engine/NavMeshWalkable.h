#pragma once
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class FieldReader;

// A piece of walkable ground for navigation surfaces: a local box (centre, size) under the
// object's transform, seen from the camera. Surfaces whose layer mask holds its layer walk on it.
class NavMeshWalkable : public Component {
public:
    NavMeshWalkable() = default;
    NavMeshWalkable(const NavMeshWalkable& other) = default;

    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c) { center_ = c; }
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s) { size_ = s; }
    // 0 to 31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    void ReadFields(const FieldReader& fields) override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
    int layer_ = 0;
};

}  // namespace engine
