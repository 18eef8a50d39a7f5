#include "building/Tool/SpriteToCamera.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(SpriteToCamera, "SpriteToCamera");

void SpriteToCamera::Awake() {
    if (engine::Camera* main = engine::Camera::main()) cam = engine::Ref<engine::Transform>(&main->transform());
}

void SpriteToCamera::Update() {
    if (!cam) Awake();  // no camera yet when the object was made, or it has gone
    if (cam) transform().setRotation(cam->rotation());
}

}  // namespace Tool
