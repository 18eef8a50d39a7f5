/*
 * Ties a camera to a UI element. OnEnable finds the camera by name, fits its viewport to the
 * element and only then switches it on. LateUpdate fits it again to follow layout changes, using
 * the reference that the lookup in camera() cached.
 */
#include "engine/CameraImage.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(CameraImage, "CameraImage");

Camera* CameraImage::camera() {
    if (!camera_ && !cameraName.empty()) {
        if (GameObject* o = GameObject::Find(cameraName)) camera_ = Ref<Camera>(o->GetComponent<Camera>());
        if (!camera_) {
            Debug::LogError("CameraImage: no camera on \"" + cameraName + "\"");
            cameraName.clear();  // logged once
        }
    }
    return camera_.get();
}

void CameraImage::OnEnable() {
    if (Camera* cam = camera()) {
        Place();
        cam->setEnabled(true);
    }
}

// Uses the cached reference instead of camera(), so switching off never starts a search or logs an
// error.
void CameraImage::OnDisable() {
    if (Camera* cam = camera_.get()) cam->setEnabled(false);
}

void CameraImage::LateUpdate() { Place(); }

void CameraImage::Place() {
    Camera* cam = camera_.get();
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!cam || !rt) return;
    const Vector2 screen = cam->screenSize();
    if (screen.x <= 0.f || screen.y <= 0.f) return;
    Rect r = rt->worldRect();
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const float pad = inset * (canvas ? canvas->scaleFactor() : 1.f);
    // Pixels become fractions of the screen: xMin 320 with pad 10 on a 1280 wide screen gives 330
    // / 1280, about 0.258. Clamping cuts off whatever lies beyond the screen.
    const float x0 = std::clamp((r.xMin() + pad) / screen.x, 0.f, 1.f);
    const float y0 = std::clamp((r.yMin() + pad) / screen.y, 0.f, 1.f);
    const float x1 = std::clamp((r.xMax() - pad) / screen.x, 0.f, 1.f);
    const float y1 = std::clamp((r.yMax() - pad) / screen.y, 0.f, 1.f);
    // An inset wider than half the element makes the edges cross; the size then becomes 0, not
    // negative.
    cam->rect = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

void CameraImage::ReadFields(const FieldReader& fields) {
    fields.Read("camera", cameraName);
    fields.Read("inset", inset);
}

}  // namespace engine
