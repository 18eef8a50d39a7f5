/*
 * Reads a rectangle from the object's box collider once, then each frame clamps the main camera's
 * position so that its view, plus a margin, stays within it.
 */
#include "world/Tool/DragCameraBounds.h"

#include "engine/BoxCollider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

VEXMOOR_REGISTER_COMPONENT(Tool::DragCameraBounds, "DragCameraBounds");

namespace Tool {

void DragCameraBounds::Awake() {
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (!box) box = gameObject().AddComponent<engine::BoxCollider2D>();
    // Read while the collider is still enabled; it is not needed afterwards.
    bounds = box->bounds();
    box->setEnabled(false);
    cam = engine::Camera::main();
}

void DragCameraBounds::LateUpdate() {
    if (!cam) cam = engine::Camera::main();
    engine::Camera* camera = cam.get();
    const int height = engine::Screen::height();
    if (!camera || height <= 0) return;
    // Half the view height plus a margin of 2.2. An orthographicSize of 5 gives 7.2, and on a 1600
    // by 900 screen a half width of 12.8.
    const float a = camera->orthographicSize + 2.2f;
    const float halfWidth = a * static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
    engine::Transform& t = camera->transform();
    engine::Vector3 p = t.position();
    const engine::Vector3 min = bounds.min();
    const engine::Vector3 max = bounds.max();
    p.x = engine::Mathf::Clamp(p.x, min.x + halfWidth, max.x - halfWidth);
    p.y = engine::Mathf::Clamp(p.y, min.y + a, max.y - a);
    t.setPosition(p);
}

}  // namespace Tool
