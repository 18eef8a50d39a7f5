#pragma once
#include <typeinfo>
#include <vector>

#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Graphic;
class LayoutElement;
class LayoutGroup;

// The transform of a canvas element: a rectangle placed by anchors inside its parent's rectangle.
// Coordinates are canvas pixels with y up; for a screen-space canvas the world space of its
// elements is the screen in pixels, origin bottom-left.
//
// The anchored position is the source of truth for placement. The local position is derived from
// it whenever the element or its parent changes; a local position written directly through the
// plain transform (a position set in world space, a re-parent) is read back into the anchored
// position the next time the element is synchronised.
//
// Scene files list it first among an object's components, so that it replaces the plain
// transform before the others are added: {"type": "RectTransform", "anchorMin": [x, y],
// "anchorMax": [x, y], "pivot": [x, y], "anchoredPosition": [x, y], "sizeDelta": [w, h]}, or
// "offsetMin" / "offsetMax" for stretched elements. Fields of the UI components are named as
// their members.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    // The rect transform of an object, adding one when it has a plain transform.
    static RectTransform& Ensure(GameObject& object);
    // The transform as a rect transform, or null. Cheaper than a dynamic cast, which matters in
    // the per-frame passes over the whole tree.
    static RectTransform* Of(Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    }

    // Live (enabled on an active object) components of these kinds on the object, so that the
    // frame passes skip objects without them.
    int liveGraphics() const { return static_cast<int>(graphics_.size()); }
    // The live graphics themselves, in the object's component order (the order they are drawn
    // in), so that the canvas collects them without looking through every component.
    const std::vector<Ref<Graphic>>& liveGraphicList() const { return graphics_; }
    int liveCanvasGroups() const { return liveCanvasGroups_; }
    int liveLayoutGroups() const { return static_cast<int>(layoutGroups_.size()); }
    int liveLayoutElements() const { return static_cast<int>(layoutElements_.size()); }
    // Likewise for the layout passes, in component order.
    const std::vector<Ref<LayoutGroup>>& liveLayoutGroupList() const { return layoutGroups_; }
    const std::vector<Ref<LayoutElement>>& liveLayoutElementList() const { return layoutElements_; }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition();
    Vector3 anchoredPosition3D();
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setAnchors(Vector2 min, Vector2 max);
    void setPivot(Vector2 v);
    void setSizeDelta(Vector2 v);
    void setAnchoredPosition(Vector2 v);
    void setAnchoredPosition3D(const Vector3& v);

    // Edges relative to the anchors: lower-left and upper-right corner offsets.
    Vector2 offsetMin();
    Vector2 offsetMax();
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);

    // The rectangle in local coordinates, relative to the pivot.
    Rect rect() const;
    // The same for a given rectangle of the parent: top-down passes hand it down instead of
    // having every element measure its ancestors again.
    Rect RectIn(const Rect& parentRect) const;
    // Corners in world (canvas pixel) space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]);
    void GetLocalCorners(Vector3 corners[4]) const;
    // The axis-aligned bounds of the world corners.
    Rect worldRect();
    // Whether a point in world (screen pixel) space lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 point);
    // Whether a point in an element's local space lies inside its rectangle (edges included).
    static bool Contains(const Rect& rect, const Vector3& local) {
        return local.x >= rect.xMin() && local.x <= rect.xMax() && local.y >= rect.yMin() && local.y <= rect.yMax();
    }

    // Sets the size along an axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent with an inset from it and a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rect transform (null at a root or under a plain transform).
    RectTransform* parentRect() const;
    // Reads back local positions written past this class into the anchored positions of this
    // element and its ancestors, and rewrites them from the anchors. Setters keep the local
    // position current, so placement queries need no sync.
    void Sync();
    // Sync of this element after its ancestors are current (used by top-down passes).
    void SyncSelf();
    void SyncSelf(const Rect& parentRect);
    // Sync of this element and everything below it, top down; its ancestors must be current.
    void SyncSubtree();

    void Awake() override;
    void ReadFields(const FieldReader& fields) override;

private:
    friend class Graphic;
    friend class CanvasGroup;
    friend class LayoutGroup;
    friend class LayoutElement;
    Rect ParentRectOrEmpty() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // The parent's rectangle is only needed when a foreign write has to be read back; a caller
    // that has it at hand passes it, else it is measured then.
    void Pull(const Rect* parentRect = nullptr);
    void Push(const Rect& parentRect);
    // Children placed relative to this rectangle follow a change of its size.
    void PushChildren(const Rect& ownRect);
    void SyncSubtree(const Rect& parentRect);
    // Pull, the change itself, Push and the children, for the setters of the rectangle.
    template <class Change>
    void Reshape(Change&& change);
    // Lists a live component of the object, keeping the object's component order.
    template <class T>
    void AddLive(std::vector<Ref<T>>& list, T& component);
    template <class T>
    static void RemoveLive(std::vector<Ref<T>>& list, const T& component);

    Vector2 anchorMin_ = Vector2(0.5f, 0.5f);
    Vector2 anchorMax_ = Vector2(0.5f, 0.5f);
    Vector2 pivot_ = Vector2(0.5f, 0.5f);
    Vector2 sizeDelta_ = Vector2(100.f, 100.f);
    Vector2 anchoredPosition_;
    // The local position last written here, to notice writes that went past us.
    Vector3 written_;
    const Transform* writtenParent_ = nullptr;
    // The parent's rectangle of the last Push: with it, the position and the parent unchanged, a
    // sync would write the same position again and is skipped.
    Rect pushedParentRect_;
    bool hasWritten_ = false;
    bool cloned_ = false;
    std::vector<Ref<Graphic>> graphics_;
    std::vector<Ref<LayoutGroup>> layoutGroups_;
    std::vector<Ref<LayoutElement>> layoutElements_;
    int liveCanvasGroups_ = 0;
};

}  // namespace engine
