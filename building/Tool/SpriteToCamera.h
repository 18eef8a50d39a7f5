#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Tool {

// Keeps its object facing the main camera. The cameras are orthographic, so facing the camera
// means taking its rotation: the sprite then lies flat on the screen whatever its parents do.
class SpriteToCamera : public engine::Component {
public:
    SpriteToCamera() = default;
    SpriteToCamera(const SpriteToCamera& other) : Component(other) {}

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> cam;
};

}  // namespace Tool
