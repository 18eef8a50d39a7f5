/*
 * Combines the opacity and input settings of canvas groups along an object's chain of parents. The
 * three static queries share one upward walk and differ only in how they fold each group into the
 * result. OnEnable and OnDisable keep a count on the RectTransform that lets the walk pass over
 * objects without live groups.
 */
#include "engine/CanvasGroup.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup");

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    std::vector<CanvasGroup*> groups;
    for (const GameObject* o = &object; o; o = o->parentObject()) {
        // The count spares a component lookup at each level. Objects without a RectTransform carry
        // no count, so they are searched.
        if (const RectTransform* rt = RectTransform::Of(&o->transform()); rt && rt->liveCanvasGroups() == 0) continue;
        groups.clear();
        o->GetComponents<CanvasGroup>(groups);
        bool stop = false;
        for (CanvasGroup* g : groups) {
            if (!g->enabled()) continue;
            visit(*g);
            stop = stop || g->ignoreParentGroups;
        }
        // Checked only after the whole object is done, so groups beside one that ignores its
        // parents still count.
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1.f;
    // Alpha 0.5 here under a parent's 0.5 gives 0.25; an alpha of 1.5 counts as 1.
    ForEachGroup(object, [&](CanvasGroup& g) { a *= std::clamp(g.alpha, 0.f, 1.f); });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

void CanvasGroup::OnEnable() {
    if (RectTransform* rt = RectTransform::Of(&transform())) ++rt->liveCanvasGroups_;
}

void CanvasGroup::OnDisable() {
    if (RectTransform* rt = RectTransform::Of(&transform()); rt && rt->liveCanvasGroups_ > 0) --rt->liveCanvasGroups_;
}

void CanvasGroup::ReadFields(const FieldReader& f) {
    f.Read("alpha", alpha);
    f.Read("interactable", interactable);
    f.Read("blocksRaycasts", blocksRaycasts);
    f.Read("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
