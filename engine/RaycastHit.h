#pragma once
#include "engine/Vector3.h"

namespace engine {

class Collider;
class Transform;

// One hit of a physics ray. It is meant to be read at once: keep a Ref to the collider to hold on
// to it across frames.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0.f;

    Transform* transform() const;
};

}  // namespace engine
