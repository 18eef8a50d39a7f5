/*
 * Drives pointer events from BeginFrame, which samples the pointer, finds the object under it,
 * settles hover and only then handles press and release. The press is remembered between frames in
 * data_, clickTarget_ and pressed_, so that a later release can be matched to where it began.
 * Objects kept across frames are held through Ref and checked for null when used again, as they
 * may be gone by then.
 */
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/IPointerClickHandler.h"
#include "engine/IPointerDownHandler.h"
#include "engine/Time.h"
#include "engine/IPointerEnterHandler.h"
#include "engine/IPointerExitHandler.h"
#include "engine/IPointerUpHandler.h"
#include "engine/Input.h"

namespace engine {

namespace {
// The raycast targets under a point, topmost first; later canvases are drawn on top.
void Hits(World& world, Vector2 p, std::vector<Graphic*>& out, bool firstOnly) {
    auto canvases = Canvas::RootCanvases(world);
    // Reverse order puts the hits of the topmost canvas first, which is why RaycastTop can take
    // the front one. A false return from RaycastGraphics ends the walk.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (!(*it)->RaycastGraphics(p, out, firstOnly)) return;
}
}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(World& world, Vector2 p) {
    std::vector<Graphic*> hits;
    Hits(world, p, hits, false);
    return hits;
}

Graphic* EventSystem::RaycastTop(World& world, Vector2 p) {
    std::vector<Graphic*> hits;
    Hits(world, p, hits, true);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::PointerPosition(Vector2& out, bool& down, bool& up) {
    // Touches take precedence over the mouse, and only touch 0 is followed. A canceled touch
    // counts as a release, so the press does not stay open.
    if (Input::touchCount() > 0) {
        Touch t = Input::GetTouch(0);
        out = t.position;
        down = t.phase == TouchPhase::Began;
        up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        return true;
    }
    Vector3 m = Input::mousePosition();
    out = Vector2(m.x, m.y);
    down = Input::GetMouseButtonDown(0);
    up = Input::GetMouseButtonUp(0);
    return true;
}

bool EventSystem::IsPointerOverGameObject() {
    if (!world_) return false;
    Vector2 p;
    bool down, up;
    PointerPosition(p, down, up);
    return RaycastTop(*world_, p) != nullptr;
}

bool EventSystem::IsPointerOverUI() {
    World* w = World::CurrentOrNull();
    EventSystem* es = w ? w->FindService<EventSystem>() : nullptr;
    if (!es) return false;
    // The query needs world_, which is otherwise set by BeginFrame; setting it here lets this work
    // before the first frame.
    es->world_ = w;
    return es->IsPointerOverGameObject();
}

void EventSystem::UpdateHover(GameObject* hit) {
    // A null hit with a non-empty chain still goes on: hovered_ also reads null when the hovered
    // object is gone, and its parents are still owed their exit.
    if (hit == hovered_.get() && (hit || enterChain_.empty())) return;
    std::vector<GameObject*> chain;
    for (GameObject* o = hit; o; o = o->parentObject()) chain.push_back(o);
    auto inChain = [&](GameObject* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };
    // Leave the old objects that are not above the new one, innermost first.
    std::vector<Ref<GameObject>> old = std::move(enterChain_);
    // A moved-from vector has no guaranteed contents, hence the explicit clear.
    enterChain_.clear();
    std::vector<GameObject*> stay;
    for (auto& ref : old) {
        GameObject* o = ref.get();
        if (!o) continue;
        // Parents shared by the old and new object get neither exit nor enter. Moving from panel/a
        // to panel/b exits a, keeps panel and enters only b.
        if (inChain(o)) {
            stay.push_back(o);
            continue;
        }
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    }
    // Changed between the two passes, so exit handlers see the old pointerEnter and enter handlers
    // the new one.
    hovered_ = hit;
    data_.pointerEnter = hit;
    // Enter the new ones, outermost first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject* o = *it;
        if (std::find(stay.begin(), stay.end(), o) == stay.end())
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
    }
    // Stored innermost first, the order in which the next change sends exits.
    for (GameObject* o : chain) enterChain_.emplace_back(o);
}

// The stored frame starts at -1, so this is false until a release over UI has happened.
bool EventSystem::ReleasedOverUIThisFrame() const { return releaseOverUIFrame_ == Time::frameCount; }

void EventSystem::BeginFrame(World& world) {
    world_ = &world;
    Vector2 p;
    bool down = false, up = false;
    PointerPosition(p, down, up);
    data_.position = p;
    data_.button = 0;
    // Elements made or moved since the last late update are hit where they are now.
    Canvas::ForceUpdateCanvases(world);
    Graphic* top = RaycastTop(world, p);
    GameObject* hit = top ? &top->gameObject() : nullptr;

    // Hover goes first, so an object pressed in the frame it is reached gets its enter before its
    // down.
    UpdateHover(hit);

    if (down) {
        data_.pressPosition = p;
        data_.eligibleForClick = true;
        data_.rawPointerPress = hit;
        // Both targets are found before OnPointerDown runs, so changes that handler makes to the
        // hierarchy do not alter which object the click belongs to.
        GameObject* downTarget = GetEventHandler<IPointerDownHandler>(hit);
        GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(hit);
        if (downTarget)
            Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
        // An object with only a click handler is still recorded as the pressed one.
        data_.pointerPress = downTarget ? downTarget : clickTarget;
        clickTarget_ = clickTarget;
        pressed_ = true;
    }
    // Recorded before the up and click handlers run, so they can already ask
    // ReleasedOverUIThisFrame.
    if (up && hit) releaseOverUIFrame_ = Time::frameCount;
    if (up && pressed_) {
        pressed_ = false;
        GameObject* pressTarget = data_.pointerPress.get();
        if (pressTarget) Execute<IPointerUpHandler>(pressTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        // Handlers are compared, not the graphics hit: pressing a button's label and releasing on
        // its icon still clicks when both lead up to the button.
        GameObject* releaseClick = GetEventHandler<IPointerClickHandler>(hit);
        GameObject* pressClick = clickTarget_.get();
        if (pressClick && pressClick == releaseClick && data_.eligibleForClick)
            Execute<IPointerClickHandler>(pressClick, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
        data_.eligibleForClick = false;
        data_.pointerPress = nullptr;
        data_.rawPointerPress = nullptr;
        clickTarget_ = nullptr;
    }
}

}  // namespace engine
