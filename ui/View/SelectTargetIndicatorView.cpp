#include "ui/View/SelectTargetIndicatorView.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/Transform.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(SelectTargetIndicatorView, "SelectTargetIndicatorView");

void SelectTargetIndicatorView::GetElements() {
    cam = engine::Ref<engine::Camera>(engine::Camera::main());
    offset = engine::Vector3(0.f, 0.f, 10.f);
}

// Per frame by design: the cursor trails the pointer by the same share at any frame rate.
void SelectTargetIndicatorView::LateUpdate() {
    engine::Camera* camera = cam.get();
    if (!camera) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector3 target = camera->ScreenToWorldPoint(engine::Vector3(mouse.x, mouse.y, 0.f)) + offset;
    const engine::Vector3 pos = transform().position();
    transform().setPosition(pos + (target - pos) * 0.1f);
}

}  // namespace View::UI
