#pragma once
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class FieldReader;

// A box cut out of navigation surfaces: a local box (centre, size) under the object's transform,
// so it follows the object's position, rotation and scale. Cuts are made when a surface is
// built; moving the object afterwards changes nothing until the next build. Depth (z) never
// matters: the box cuts wherever it lies over the map.
class NavMeshObstacle : public Component {
public:
    NavMeshObstacle() = default;
    NavMeshObstacle(const NavMeshObstacle& other) = default;

    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c) { center_ = c; }
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s) { size_ = s; }
    // Only carving obstacles change a mesh.
    bool carve() const { return carve_; }
    void setCarve(bool carve) { carve_ = carve; }
    // Ground surfaces are cut by default, the air surface only by obstacles flagged for it.
    bool affectsGround() const { return affectsGround_; }
    void setAffectsGround(bool on) { affectsGround_ = on; }
    bool affectsAir() const { return affectsAir_; }
    void setAffectsAir(bool on) { affectsAir_ = on; }

    void ReadFields(const FieldReader& fields) override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
    bool carve_ = true;
    bool affectsGround_ = true;
    bool affectsAir_ = false;
};

}  // namespace engine
