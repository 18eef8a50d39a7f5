/*
 * Places UI rectangles from anchors, pivot, size and anchored position, and keeps the transform's
 * local position in step. Pull folds a local position changed from outside back into the anchored
 * position; Push then writes the local position from the anchors and remembers what it wrote,
 * under which parent and for which parent rectangle. Setters run Pull before their change, since
 * Pull must see the old anchors, and Push after it. The sync passes do the same from the top down,
 * because each element needs its parent's rectangle. Live UI components of the object are also
 * listed or counted here.
 */
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(RectTransform, "RectTransform");

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition_),
      // The copy's local position matches the original's anchored position until it is moved.
      written_(other.localPosition()),
      hasWritten_(true),
      cloned_(true) {}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* rt = Of(&object.transform())) return *rt;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const { return Of(parent()); }

// At a root or under a plain transform the parent counts as a zero rectangle at the origin, so
// anchors add nothing and the size is sizeDelta alone.
Rect RectTransform::ParentRectOrEmpty() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return Rect();
}

// Walks up the ancestors through their anchors and sizes, never their positions, so it is right
// even before a sync.
Rect RectTransform::rect() const { return RectIn(ParentRectOrEmpty()); }

Rect RectTransform::RectIn(const Rect& pr) const {
    // Stretch plus sizeDelta: a parent 800 wide with anchors 0 and 1 and sizeDelta -200 gives 600,
    // and a pivot of 0.25 puts the left edge at -150.
    Vector2 size(pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The point in the parent's space from which the anchored position is measured: the pivot's share
// of the way between the anchors. With a parent from -400 to 400, anchors 0.25 and 0.75 and pivot
// 0, x is -200.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    return Vector2(pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
                   pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y));
}

void RectTransform::Pull(const Rect* parentRect) {
    // Before the first Push the local position says nothing about the anchors, so the anchored
    // position stands.
    if (!hasWritten_) return;
    const Vector3& lp = localPosition();
    bool moved = !(lp == written_);
    if (moved && (cloned_ || writtenParent_ != parent())) {
        // A new parent with the world position kept, or a copy placed by position: the anchor
        // reference is not the one the old local position was written for, so derive afresh.
        Vector2 ref = AnchorReference(parentRect ? *parentRect : ParentRectOrEmpty());
        anchoredPosition_ = Vector2(lp.x - ref.x, lp.y - ref.y);
    } else if (moved) {
        // Same parent: the shift alone is added, so written 10 and now 25 moves the anchored x by
        // 15.
        anchoredPosition_ += Vector2(lp.x - written_.x, lp.y - written_.y);
    }
    // Unmoved under a new parent (re-parented keeping local values): the anchored position stays.
    cloned_ = false;
    written_ = lp;
    writtenParent_ = parent();
}

void RectTransform::Push(const Rect& parentRect) {
    Vector2 ref = AnchorReference(parentRect);
    Vector3 lp(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition().z);
    // The layout passes run twice a frame over the whole UI: a position that did not change is
    // not written again, so the transform's change count stays quiet for the world's caches.
    if (!(lp == localPosition())) setLocalPosition(lp);
    written_ = lp;
    writtenParent_ = parent();
    pushedParentRect_ = parentRect;
    hasWritten_ = true;
}

// Each child is pulled against the new rectangle before it is pushed, so a pending outside move
// survives the resize. Children with a plain transform are skipped with all below them.
void RectTransform::PushChildren(const Rect& ownRect) {
    for (Transform* c : children())
        if (auto* rt = Of(c)) {
            rt->Pull(&ownRect);
            rt->Push(ownRect);
            rt->PushChildren(rt->RectIn(ownRect));
        }
}

template <class Change>
void RectTransform::Reshape(Change&& change) {
    const Rect pr = ParentRectOrEmpty();
    Pull(&pr);
    change();
    Push(pr);
    PushChildren(RectIn(pr));
}

void RectTransform::SyncSelf() { SyncSelf(ParentRectOrEmpty()); }

void RectTransform::SyncSelf(const Rect& parentRect) {
    // Every change of the anchors, pivot or anchored position pushes at once, so with the same
    // parent, parent rectangle and local position a push would write what is already there.
    if (hasWritten_ && !cloned_ && writtenParent_ == parent() && localPosition() == written_ && parentRect == pushedParentRect_)
        return;
    Pull(&parentRect);
    Push(parentRect);
}

void RectTransform::SyncSubtree() { SyncSubtree(ParentRectOrEmpty()); }

// Goes down even where SyncSelf had nothing to do, since a descendant may have been moved on its
// own.
void RectTransform::SyncSubtree(const Rect& parentRect) {
    SyncSelf(parentRect);
    const Rect own = RectIn(parentRect);
    for (Transform* c : children())
        if (auto* child = Of(c)) child->SyncSubtree(own);
}

void RectTransform::Sync() {
    // Ancestors first: each local position depends on the parent's rectangle only, but the world
    // position depends on every ancestor's local position.
    RectTransform* chain[64];
    int n = 0;
    for (RectTransform* t = this; t && n < 64; t = t->parentRect()) chain[n++] = t;
    Rect pr = chain[n - 1]->ParentRectOrEmpty();
    for (int i = n - 1; i >= 0; --i) {
        chain[i]->SyncSelf(pr);
        pr = chain[i]->RectIn(pr);
    }
}

void RectTransform::Awake() {
    SyncSelf();
    // Taking the place of another transform on a live object: its UI components were enabled
    // before there was this rect transform to count them on.
    for (const auto& c : gameObject().components()) {
        if (c.get() == this || !c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get()))
            AddLive(graphics_, *g);
        else if (dynamic_cast<CanvasGroup*>(c.get()))
            ++liveCanvasGroups_;
        else if (auto* lg = dynamic_cast<LayoutGroup*>(c.get()))
            AddLive(layoutGroups_, *lg);
        else if (auto* le = dynamic_cast<LayoutElement*>(c.get()))
            AddLive(layoutElements_, *le);
    }
}

// Listing a component twice has no effect, which lets RemoveLive stop at the first match.
template <class T>
void RectTransform::AddLive(std::vector<Ref<T>>& list, T& component) {
    for (const auto& r : list)
        if (r.raw() == &component) return;
    list.emplace_back(&component);
    if (list.size() == 1) return;
    // Several on one object: keep them in component order, the order they are drawn in.
    std::vector<Ref<T>> ordered;
    // Rebuilt by walking the components: entries B, A become A, B when A comes first on the
    // object.
    ordered.reserve(list.size());
    for (const auto& c : gameObject().components())
        for (const auto& r : list)
            if (static_cast<const Component*>(r.raw()) == c.get()) ordered.push_back(r);
    list = std::move(ordered);
}

template <class T>
void RectTransform::RemoveLive(std::vector<Ref<T>>& list, const T& component) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->raw() == &component) {
            list.erase(it);
            return;
        }
}

// The templates are defined here only, so the friend classes in other source files link against
// these instances.
template void RectTransform::AddLive<Graphic>(std::vector<Ref<Graphic>>&, Graphic&);
template void RectTransform::AddLive<LayoutGroup>(std::vector<Ref<LayoutGroup>>&, LayoutGroup&);
template void RectTransform::AddLive<LayoutElement>(std::vector<Ref<LayoutElement>>&, LayoutElement&);
template void RectTransform::RemoveLive<Graphic>(std::vector<Ref<Graphic>>&, const Graphic&);
template void RectTransform::RemoveLive<LayoutGroup>(std::vector<Ref<LayoutGroup>>&, const LayoutGroup&);
template void RectTransform::RemoveLive<LayoutElement>(std::vector<Ref<LayoutElement>>&, const LayoutElement&);

Vector2 RectTransform::anchoredPosition() {
    Pull();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() {
    Pull();
    return Vector3(anchoredPosition_.x, anchoredPosition_.y, localPosition().z);
}

// Children need no push: their placement depends on this rectangle, which is relative to the pivot
// and does not contain the anchored position.
void RectTransform::setAnchoredPosition(Vector2 v) {
    const Rect pr = ParentRectOrEmpty();
    Pull(&pr);
    anchoredPosition_ = v;
    Push(pr);
}

void RectTransform::setAnchoredPosition3D(const Vector3& v) {
    const Rect pr = ParentRectOrEmpty();
    Pull(&pr);
    anchoredPosition_ = Vector2(v.x, v.y);
    Vector3 lp = localPosition();
    // Push keeps whatever z the local position holds, so the new z has to be there first.
    lp.z = v.z;
    setLocalPosition(lp);
    written_ = lp;
    Push(pr);
}

void RectTransform::setAnchorMin(Vector2 v) {
    Reshape([&] { anchorMin_ = v; });
}

void RectTransform::setAnchorMax(Vector2 v) {
    Reshape([&] { anchorMax_ = v; });
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::setPivot(Vector2 v) {
    Reshape([&] { pivot_ = v; });
}

void RectTransform::setSizeDelta(Vector2 v) {
    Reshape([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() {
    Vector2 ap = anchoredPosition();
    return ap - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() {
    Vector2 ap = anchoredPosition();
    return ap + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner and keeps the upper-right one. With size 100, pivot 0.5 and position
// 0, going from -50 to -30 gives size 80 and position 10, so the other edge stays at 50.
void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Reshape([&] {
        sizeDelta_ -= offset;
        anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    });
}

// Mirror case: the pivot's share of the growth goes into the position, so the lower-left corner
// stays.
void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Reshape([&] {
        sizeDelta_ += offset;
        anchoredPosition_ += Vector2::Scale(offset, pivot_);
    });
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) {
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

Rect RectTransform::worldRect() {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// The test is done in local space, where the rectangle is axis-aligned even when the element is
// rotated.
bool RectTransform::ContainsWorldPoint(Vector2 point) {
    // Closed on every edge: a click on the border line of a button still hits it.
    return Contains(rect(), InverseTransformPoint(Vector3(point.x, point.y, 0.f)));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRectOrEmpty();
    int a = static_cast<int>(axis);
    float parentSize = a == 0 ? pr.width : pr.height;
    Vector2 sd = sizeDelta_;
    // Inverts RectIn: for a size of 600 in a parent 800 wide with anchors 0 and 1, sizeDelta
    // becomes -200.
    float span = a == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    (a == 0 ? sd.x : sd.y) = size - parentSize * span;
    setSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.f : 0.f;
    Reshape([&] {
        if (axis == 0) {
            anchorMin_.x = anchorMax_.x = anchor;
            sizeDelta_.x = size;
            // From the far edge the signs flip: Right with inset 10, size 100 and pivot 0.5 gives
            // -60, so the right edge lies at -10 from the anchor.
            anchoredPosition_.x = fromEnd ? -inset - size * (1.f - pivot_.x) : inset + size * pivot_.x;
        } else {
            anchorMin_.y = anchorMax_.y = anchor;
            sizeDelta_.y = size;
            anchoredPosition_.y = fromEnd ? -inset - size * (1.f - pivot_.y) : inset + size * pivot_.y;
        }
    });
}

void RectTransform::ReadFields(const FieldReader& f) {
    f.Read("anchorMin", anchorMin_);
    f.Read("anchorMax", anchorMax_);
    f.Read("pivot", pivot_);
    f.Read("sizeDelta", sizeDelta_);
    f.Read("anchoredPosition", anchoredPosition_);
    // Stretched elements are easier to author by their edges.
    if (f.Has("offsetMin")) {
        Vector2 v;
        f.Read("offsetMin", v);
        // Worked out from the fields, not through offsetMin(), whose Pull could mix an old local
        // position into the values just read.
        Vector2 cur = anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
        Vector2 offset = v - cur;
        sizeDelta_ -= offset;
        anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    }
    if (f.Has("offsetMax")) {
        Vector2 v;
        f.Read("offsetMax", v);
        // Uses the values offsetMin left, so both edges hold: from size 100 at 0 with pivot 0.5,
        // edges 10 and -10 give first size 40 at 30, then size -20 at 0.
        Vector2 cur = anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
        Vector2 offset = v - cur;
        sizeDelta_ += offset;
        anchoredPosition_ += Vector2::Scale(offset, pivot_);
    }
    // Makes the next Pull ignore the local position, so the anchored position read here wins.
    hasWritten_ = false;
    cloned_ = false;
}

}  // namespace engine
