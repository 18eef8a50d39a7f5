#pragma once
#include "engine/Bounds.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tool {

// Keeps the main camera's view inside the map rectangle, late in every frame so that the clamped
// position is the one drawn. The rectangle is the 2D box collider on this object, taken once and
// then switched off; an object without one gets a default box.
class DragCameraBounds : public engine::Component {
public:
    DragCameraBounds() = default;
    DragCameraBounds(const DragCameraBounds& other) : Component(other) {}

    engine::Bounds bounds;
    engine::Ref<engine::Camera> cam;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Tool
