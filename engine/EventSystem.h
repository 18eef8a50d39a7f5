#pragma once
#include <vector>

#include "engine/PointerEventData.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/World.h"

namespace engine {

class Graphic;

// Turns the pointer (the mouse, or the first touch when there are touches) into UI events. At
// the start of each frame it lays out the canvases and finds the topmost graphic under the
// pointer that is a raycast target and whose canvas groups block raycasts, then sends pointer
// enter and exit, down, up and click to the components that implement the handler interfaces.
// Down and click go to the nearest object, from the hit one upwards, that has such a handler; a
// click needs the press and the release over the same click handler.
class EventSystem : public WorldService {
public:
    void BeginFrame(World& world) override;

    // The topmost raycast target under a screen point (null over no UI).
    Graphic* RaycastTop(World& world, Vector2 screenPoint);
    // Every raycast target under the point, topmost first.
    std::vector<Graphic*> RaycastAll(World& world, Vector2 screenPoint);
    // Whether the pointer is over a UI element now.
    bool IsPointerOverGameObject();
    // The same for the current world (false when it has no event system).
    static bool IsPointerOverUI();

    // Whether this frame's release of the pointer came down on a UI element, as the element stood
    // at the start of the frame: a button that hides its own panel on the release still took it.
    bool ReleasedOverUIThisFrame() const;

    GameObject* hovered() const { return hovered_.get(); }
    const PointerEventData& pointer() const { return data_; }

    // Sends an event type to every handler on an object; true when there was one.
    template <class Handler, class Fn>
    static bool Execute(GameObject* target, Fn&& call);
    // The nearest object from target upwards that has a handler of the type.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* target);

private:
    static bool PointerPosition(Vector2& out, bool& down, bool& up);
    void UpdateHover(GameObject* hit);

    World* world_ = nullptr;
    PointerEventData data_;
    Ref<GameObject> hovered_;
    std::vector<Ref<GameObject>> enterChain_;
    Ref<GameObject> clickTarget_;
    bool pressed_ = false;
    int releaseOverUIFrame_ = -1;
};

template <class Handler, class Fn>
bool EventSystem::Execute(GameObject* target, Fn&& call) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
    for (auto& ref : handlers)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
    return !handlers.empty();
}

template <class Handler>
GameObject* EventSystem::GetEventHandler(GameObject* target) {
    for (GameObject* o = target; o; o = o->parentObject())
        for (const auto& c : o->components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

}  // namespace engine
