/*
 * Maps points between world, screen and viewport for an orthographic view, and registers the
 * camera with the RenderService while it is enabled. The conversions rest on two results:
 * pixelRect, the camera's part of the screen in pixels, and RenderPose, the transform's pose with
 * any active shake added. MakeProjection joins both into a snapshot that ToScreen applies and
 * ScreenToWorldPoint inverts. Nothing is cached between calls, so each conversion walks the parent
 * chain again.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/CameraShake.h"
#include "engine/ComponentRegistry.h"
#include "engine/Display.h"
#include "engine/FieldReader.h"
#include "engine/RenderService.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(Camera, "Camera");

// Null when there is no current world, or when it has no RenderService yet.
Camera* Camera::main() {
    World* w = World::CurrentOrNull();
    RenderService* rs = w ? w->FindService<RenderService>() : nullptr;
    return rs ? rs->mainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    World* w = World::CurrentOrNull();
    RenderService* rs = w ? w->FindService<RenderService>() : nullptr;
    return rs ? rs->cameras() : std::vector<Camera*>{};
}

Vector2 Camera::screenSize() const {
    if (const Display* d = world().FindService<Display>()) return Vector2(static_cast<float>(d->width()), static_cast<float>(d->height()));
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Rect Camera::pixelRect() const {
    Vector2 screen = screenSize();
    // The edges are clamped, not the size, so a rect partly off the screen loses the part outside:
    // x -0.5 with width 1 on an 800 pixel screen gives x 0 and width 400.
    float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f), y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
    return Rect(x0 * screen.x, y0 * screen.y, std::max(0.f, x1 - x0) * screen.x, std::max(0.f, y1 - y0) * screen.y);
}

// Adding 0.5 before the cut rounds to the nearest pixel.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.f ? r.width / r.height : 1.f;
}

void Camera::RenderPose(Vector3& position, Quaternion& rotation) const {
    // Only shakes that move something take the long way, so a finished shake leaves exactly the
    // transform's own pose.
    bool shaken = false;
    // The search runs from the camera up to the root and ends at the first shake with an offset,
    // since one is enough to need the long way.
    for (const Transform* t = &transform(); t && !shaken; t = t->parent())
        if (const CameraShake* s = t->gameObject().GetComponent<CameraShake>(); s && s->isActiveAndEnabled())
            shaken = s->hasOffset();
    if (!shaken) {
        position = transform().position();
        rotation = transform().rotation();
        return;
    }
    std::vector<const Transform*> chain;
    for (const Transform* t = &transform(); t; t = t->parent()) chain.push_back(t);
    Vector3 p = Vector3::zero();
    Quaternion q = Quaternion::identity();
    Vector3 scale = Vector3::one();
    // From the root down, as each level is placed by the pose and scale of those above it. A
    // parent at x 10 with scale 2 puts a child at local x 3 at 10 + 2 * 3 = 16; a shake of 1 on
    // the parent makes it 17, on the child 18.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* t = *it;
        Vector3 localPos = t->localPosition();
        Quaternion localRot = t->localRotation();
        if (const CameraShake* s = t->gameObject().GetComponent<CameraShake>(); s && s->isActiveAndEnabled()) {
            localPos += s->positionOffset();
            localRot = localRot * Quaternion::Euler(s->rotationOffset());
        }
        // The position must come first: it needs q and scale as the parents left them, before this
        // level's own are added.
        p = p + q * Vector3::Scale(scale, localPos);
        q = q * localRot;
        scale = Vector3::Scale(scale, t->localScale());
    }
    position = p;
    rotation = q;
}

Vector3 Camera::renderPosition() const {
    Vector3 p;
    Quaternion q;
    RenderPose(p, q);
    return p;
}

Quaternion Camera::renderRotation() const {
    Vector3 p;
    Quaternion q;
    RenderPose(p, q);
    return q;
}

Camera::Projection Camera::MakeProjection() const {
    Projection pr;
    Quaternion q;
    RenderPose(pr.position, q);
    pr.inverseRotation = q.Inverse();
    pr.pixelRect = pixelRect();
    pr.halfHeight = orthographicSize;
    float a = pr.pixelRect.height > 0.f ? pr.pixelRect.width / pr.pixelRect.height : 1.f;
    pr.halfWidth = orthographicSize * a;
    // The rect's height spans twice orthographicSize: 720 pixels at size 5 give 72 pixels per
    // unit. A size of 0 gives 0 here, which ScreenToWorldPoint tests before it divides.
    pr.pixelsPerUnit = orthographicSize != 0.f ? pr.pixelRect.height / (2.f * orthographicSize) : 0.f;
    return pr;
}

// The camera's position lands in the middle of pixelRect. In a 1280 pixel wide rect at x 0 with 72
// pixels per unit, a point 2 units to the right has x 640 + 144 = 784. z stays in world units, as
// the distance along the view direction.
Vector3 Camera::Projection::ToScreen(const Vector3& world) const {
    Vector3 local = inverseRotation * (world - position);
    return Vector3(pixelRect.x + pixelRect.width * 0.5f + local.x * pixelsPerUnit,
                   pixelRect.y + pixelRect.height * 0.5f + local.y * pixelsPerUnit, local.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return MakeProjection().ToScreen(world); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Projection pr = MakeProjection();
    // Without a scale (zero size or an empty rect) no point can be worked out, so the camera's own
    // position is returned.
    if (pr.pixelsPerUnit == 0.f) return pr.position;
    Vector3 local((screen.x - pr.pixelRect.x - pr.pixelRect.width * 0.5f) / pr.pixelsPerUnit,
                  (screen.y - pr.pixelRect.y - pr.pixelRect.height * 0.5f) / pr.pixelsPerUnit, screen.z);
    // Inverting the stored inverse gives back the camera's rotation.
    return pr.position + pr.inverseRotation.Inverse() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Projection pr = MakeProjection();
    Vector3 s = pr.ToScreen(world);
    // An empty rect divides by 1 instead of 0.
    float w = pr.pixelRect.width > 0.f ? pr.pixelRect.width : 1.f;
    float h = pr.pixelRect.height > 0.f ? pr.pixelRect.height : 1.f;
    return Vector3((s.x - pr.pixelRect.x) / w, (s.y - pr.pixelRect.y) / h, s.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Rect r = pixelRect();
    return ScreenToWorldPoint(Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // Rays start on the near plane and all share the camera's forward direction; only the origin
    // depends on the screen point.
    Vector3 origin = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
    return Ray(origin, renderRotation() * Vector3::forward());
}

void Camera::OnEnable() { RenderService::Of(world()).AddCamera(this); }

void Camera::OnDisable() {
    // Only looks the service up: with none left there is nothing to unregister from.
    if (RenderService* rs = world().FindService<RenderService>()) rs->RemoveCamera(this);
}

void Camera::ReadFields(const FieldReader& f) {
    f.Read("orthographic", orthographic);
    f.Read("orthographicSize", orthographicSize);
    f.Read("depth", depth);
    f.Read("backgroundColor", backgroundColor);
    f.ReadEnum<ClearFlags>("clearFlags", clearFlags, [](std::string_view s, ClearFlags& out) {
        if (s == "SolidColor") out = ClearFlags::SolidColor;
        else if (s == "Depth") out = ClearFlags::Depth;
        else if (s == "Nothing") out = ClearFlags::Nothing;
        else return false;
        // False marks a name that is none of the flags.
        return true;
    });
    if (const auto* r = f.Raw("rect")) {
        if (!r->is_array() || r->size() != 4) f.Fail("rect", "expected [x, y, width, height]");
        float v[4];
        for (int i = 0; i < 4; ++i) {
            if (!(*r)[i].is_number()) f.Fail("rect", "expected numbers");
            v[i] = (*r)[i].get<float>();
        }
        // Fractions of the screen, stored as given; pixelRect clamps them when it is used.
        rect = Rect(v[0], v[1], v[2], v[3]);
    }
    f.Read("cullingMask", cullingMask);
    f.Read("nearClipPlane", nearClipPlane);
    f.Read("farClipPlane", farClipPlane);
    // Written as a negated test so that NaN fails as well.
    if (!(orthographicSize > 0.f)) f.Fail("orthographicSize", "must be above 0");
}

}  // namespace engine
