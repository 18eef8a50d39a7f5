#include "engine/Canvas.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Display.h"
#include "engine/EventSystem.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/UIRenderService.h"
#include "engine/World.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(Canvas, "Canvas");

namespace {
// Every canvas that was enabled once; dead and foreign ones are skipped when listed.
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

void Collect(GameObject& o, std::vector<Graphic*>& out, std::vector<Graphic*>& scratch) {
    if (!o.activeInHierarchy()) return;
    if (RectTransform* rt = RectTransform::Of(&o.transform())) {
        for (const Ref<Graphic>& ref : rt->liveGraphicList())
            if (Graphic* g = ref.get(); g && g->isActiveAndEnabled() && !g->isDestroying()) out.push_back(g);
    } else {
        // A graphic on a plain transform is drawn too; such objects are rare, so look it up.
        scratch.clear();
        o.GetComponents<Graphic>(scratch);
        for (Graphic* g : scratch)
            if (g->isActiveAndEnabled()) out.push_back(g);
    }
    for (int i = 0, n = o.childObjectCount(); i < n; ++i) Collect(*o.childObject(i), out, scratch);
}

// What a transform's InverseTransformPoint does for its own level, given the point in its
// parent's space.
Vector3 IntoLocal(const Transform& t, const Vector3& inParent) {
    const Quaternion& q = t.localRotation();
    const Vector3& scale = t.localScale();
    // Most elements neither turn nor scale; for them the full sum gives exactly this (for finite
    // points, the only ones that can hit anything).
    if (q.x == 0.f && q.y == 0.f && q.z == 0.f && q.w == 1.f && scale.x == 1.f && scale.y == 1.f && scale.z == 1.f)
        return inParent - t.localPosition();
    Vector3 unrotated = q.Inverse() * (inParent - t.localPosition());
    auto safe = [](float v, float s) { return s == 0.f ? 0.f : v / s; };
    return {safe(unrotated.x, scale.x), safe(unrotated.y, scale.y), safe(unrotated.z, scale.z)};
}

struct HitWalk {
    std::vector<Graphic*>& out;
    bool firstOnly;
    std::vector<Graphic*> scratch;

    bool Take(Graphic* g, bool inside) {
        if (!g->raycastTarget || !inside || !CanvasGroup::BlocksRaycasts(g->gameObject())) return true;
        out.push_back(g);
        return !firstOnly;
    }

    // The reverse of the drawing order: the children from the last, then the object's own
    // graphics from the last. pointInParent and parentRect are the point in the parent's space
    // and the parent's rectangle (empty under a plain transform).
    bool Visit(GameObject& o, const Vector3& pointInParent, const Rect& parentRect) {
        if (!o.activeInHierarchy()) return true;
        Transform& t = o.transform();
        const Vector3 local = IntoLocal(t, pointInParent);
        RectTransform* rt = RectTransform::Of(&t);
        const Rect own = rt ? rt->RectIn(parentRect) : Rect();
        for (int i = o.childObjectCount() - 1; i >= 0; --i)
            if (!Visit(*o.childObject(i), local, own)) return false;
        if (rt) {
            const bool inside = RectTransform::Contains(own, local);
            const auto& list = rt->liveGraphicList();
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (Graphic* g = it->get(); g && g->isActiveAndEnabled() && !g->isDestroying())
                    if (!Take(g, inside)) return false;
        } else {
            // Graphics on a plain transform have no rectangle to hit.
            scratch.clear();
            o.GetComponents<Graphic>(scratch);
            for (auto it = scratch.rbegin(); it != scratch.rend(); ++it)
                if ((*it)->isActiveAndEnabled() && !Take(*it, false)) return false;
        }
        return true;
    }
};
}  // namespace

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parentObject(); o; o = o->parentObject())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const GameObject* o = gameObject().parentObject(); o; o = o->parentObject())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

Vector2 Canvas::ScreenSize(World& world) {
    if (Display* d = world.FindService<Display>())
        if (d->width() > 0 && d->height() > 0)
            return Vector2(static_cast<float>(d->width()), static_cast<float>(d->height()));
    return Vector2(1280.f, 720.f);
}

void Canvas::Awake() {
    // A scene with a canvas gets pointer events and drawing without further set-up.
    world().Service<EventSystem>();
    UIRenderService::Of(world());
}

void Canvas::OnEnable() {
    auto& reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(), [](const Ref<Canvas>& c) { return !c; }), reg.end());
    for (auto& c : reg)
        if (c.get() == this) return;
    reg.emplace_back(this);
}

void Canvas::LateUpdate() {
    if (isRootCanvas()) Rebuild();
}

void Canvas::Rebuild() {
    if (!isRootCanvas()) return;
    auto* rt = RectTransform::Of(&transform());
    if (!rt) {
        if (!warnedNoRect_)
            Debug::LogError("Canvas: " + transform().Path() + " has no RectTransform; it is not laid out");
        warnedNoRect_ = true;
        return;
    }
    Vector2 screen = ScreenSize(world());
    auto* scaler = GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ComputeScale(screen) : 1.f;
    if (!(s > 0.f)) s = 1.f;
    scaleFactor_ = s;
    // Written only when they differ: this runs twice a frame, and every transform write makes
    // the world's caches measure again.
    if (!(rt->localScale() == Vector3(s, s, 1.f))) rt->setLocalScale(Vector3(s, s, 1.f));
    const Quaternion& q = rt->localRotation();
    if (q.x != 0.f || q.y != 0.f || q.z != 0.f || q.w != 1.f) rt->setLocalRotation(Quaternion::identity());
    if (!(rt->anchorMin() == Vector2::zero()) || !(rt->anchorMax() == Vector2::zero()))
        rt->setAnchors(Vector2::zero(), Vector2::zero());
    if (!(rt->pivot() == Vector2(0.5f, 0.5f))) rt->setPivot(Vector2(0.5f, 0.5f));
    if (!(rt->sizeDelta() == screen / s)) rt->setSizeDelta(screen / s);
    const Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.f);
    if (rt->parent() || !(rt->localPosition() == centre)) rt->setPosition(centre);
    rt->SyncSubtree();
    LayoutGroup::LayoutTree(*rt);
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) {
    std::vector<Graphic*> scratch;
    Collect(gameObject(), out, scratch);
}

bool Canvas::RaycastGraphics(Vector2 p, std::vector<Graphic*>& out, bool firstOnly) {
    HitWalk walk{out, firstOnly, {}};
    const Vector3 world(p.x, p.y, 0.f);
    Transform* parent = transform().parent();
    const RectTransform* parentRt = RectTransform::Of(parent);
    return walk.Visit(gameObject(), parent ? parent->InverseTransformPoint(world) : world,
                      parentRt ? parentRt->rect() : Rect());
}

std::vector<Canvas*> Canvas::RootCanvases(World& world) {
    std::vector<Canvas*> out;
    for (auto& ref : Registry()) {
        Canvas* c = ref.get();
        if (!c || &c->world() != &world || !c->isActiveAndEnabled() || c->gameObject().isPrototype()) continue;
        if (c->isRootCanvas()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::ForceUpdateCanvases(World& world) {
    for (Canvas* c : RootCanvases(world)) c->Rebuild();
}

void Canvas::ReadFields(const FieldReader& f) {
    f.Read("sortingOrder", sortingOrder);
    f.ReadEnum<RenderMode>("renderMode", renderMode, [](std::string_view s, RenderMode& m) {
        if (s != "ScreenSpaceOverlay") return false;
        m = RenderMode::ScreenSpaceOverlay;
        return true;
    });
}

}  // namespace engine
