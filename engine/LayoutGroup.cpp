/*
 * Measures elements for layout groups and places their children. LayoutTree drives it: it runs
 * SetLayout(0) on the groups from the root down, then SetLayout(1) on the same groups. A concrete
 * group builds its SetLayout from the helpers here: LayoutChildren picks the children, the
 * Get...Size functions measure them, StartOffset finds where content begins and SetChildAlongAxis
 * writes the rectangles. Measuring and running both rely on the live lists held by RectTransform,
 * so a component counts only between its OnEnable and OnDisable.
 */
#include "engine/LayoutGroup.h"

#include <algorithm>
#include <climits>

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace engine {

// Names must match exactly, including case. An unknown name returns false and leaves out as it
// was.
bool ParseTextAnchor(std::string_view s, TextAnchor& out) {
    static constexpr std::pair<std::string_view, TextAnchor> names[] = {
        {"UpperLeft", TextAnchor::UpperLeft},
        {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},
        {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter},
        {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},
        {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
        // Short names, as labels use them.
        {"TopLeft", TextAnchor::UpperLeft},
        {"Top", TextAnchor::UpperCenter},
        {"TopRight", TextAnchor::UpperRight},
        {"Left", TextAnchor::MiddleLeft},
        {"Center", TextAnchor::MiddleCenter},
        {"Right", TextAnchor::MiddleRight},
        {"BottomLeft", TextAnchor::LowerLeft},
        {"Bottom", TextAnchor::LowerCenter},
        {"BottomRight", TextAnchor::LowerRight},
    };
    for (auto& [name, value] : names)
        if (name == s) {
            out = value;
            return true;
        }
    return false;
}

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(&transform()); }

// Keeps the order of the transform's children, so sibling order is layout order.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform().children()) {
        auto* rt = RectTransform::Of(c);
        // A child without a RectTransform has no rectangle to place, and an inactive one takes no
        // room.
        if (!rt || !rt->gameObject().activeInHierarchy()) continue;
        if (rt->liveLayoutElements() > 0) {
            // The object's first layout element decides (objects carry one at most).
            const LayoutElement* le = rt->liveLayoutElementList().front().get();
            // Only a layout element in force can take the child out: a disabled one, or one being
            // destroyed, has no say even with ignoreLayout set.
            if (le && le->isActiveAndEnabled() && !le->isDestroying() && le->ignoreLayout) continue;
        }
        out.push_back(rt);
    }
    return out;
}

namespace {
enum class Kind { Min, Preferred, Flexible };

// The highest-priority opinion wins; among equals the largest. Layout elements outrank content.
float LayoutProperty(RectTransform& rt, int axis, Kind kind) {
    // A negative best means that nobody has offered a size yet. Starting from INT_MIN lets the
    // first valid offer win whatever its priority.
    float best = -1.f;
    int bestPriority = INT_MIN;
    auto offer = [&](float v, int priority) {
        // A negative size is no opinion, so a layout element that sets only preferredWidth still
        // leaves the minimum width to the content.
        if (v < 0.f) return;
        // A layout element's 50 at priority 1 beats a graphic's 120 at priority 0. Between a
        // group's 90 and a graphic's 120, both at priority 0, the 120 wins.
        if (priority > bestPriority || (priority == bestPriority && v > best)) {
            best = v;
            bestPriority = priority;
        }
    };
    // The outcome does not depend on the order the opinions come in, so the element's lists of
    // live components serve, without a look through every component of the object.
    auto live = [](const Component* c) { return c && c->isActiveAndEnabled(); };
    for (const auto& ref : rt.liveLayoutElementList()) {
        LayoutElement* le = ref.get();
        // An element that ignores layout gives no sizes either, so the object is then measured by
        // its content alone.
        if (!live(le) || le->ignoreLayout) continue;
        offer(kind == Kind::Min         ? le->minSize(axis)
              : kind == Kind::Preferred ? le->preferredSize(axis)
                                        : le->flexibleSize(axis),
              1);
    }
    for (const auto& ref : rt.liveLayoutGroupList()) {
        LayoutGroup* g = ref.get();
        if (!live(g)) continue;
        offer(kind == Kind::Min         ? g->MinSize(axis)
              : kind == Kind::Preferred ? g->PreferredSize(axis)
                                        : g->FlexibleSize(axis),
              0);
    }
    // Graphics have no say in flexible size, so an object with nothing but a graphic does not
    // stretch.
    if (kind != Kind::Flexible)
        for (const auto& ref : rt.liveGraphicList()) {
            Graphic* gr = ref.get();
            if (!live(gr)) continue;
            offer(kind == Kind::Min ? gr->MinSize(axis) : gr->PreferredSize(axis), 0);
        }
    // With no opinion at all the size is 0, so callers never see the negative marker.
    return best < 0.f ? 0.f : best;
}
}  // namespace

float LayoutGroup::GetMinSize(RectTransform& rt, int axis) { return LayoutProperty(rt, axis, Kind::Min); }
// The preferred size is never below the minimum: a minimum of 100 with a preferred size of 60
// gives 100.
float LayoutGroup::GetPreferredSize(RectTransform& rt, int axis) {
    return std::max(LayoutProperty(rt, axis, Kind::Min), LayoutProperty(rt, axis, Kind::Preferred));
}
float LayoutGroup::GetFlexibleSize(RectTransform& rt, int axis) { return LayoutProperty(rt, axis, Kind::Flexible); }

namespace {
// Lays out the widths top down and lists the groups it ran, in that order, for the heights.
void LayoutWidths(RectTransform& rt, std::vector<Ref<LayoutGroup>>& ran) {
    // An inactive object ends the walk here, so nothing below it is laid out.
    if (!rt.gameObject().activeInHierarchy()) return;
    if (rt.liveLayoutGroups() > 0) {
        // The list is shared by the whole walk; first marks where this element's own groups begin,
        // so that groups added earlier are not run again.
        const std::size_t first = ran.size();
        // Copied: the list is the element's own.
        ran.insert(ran.end(), rt.liveLayoutGroupList().begin(), rt.liveLayoutGroupList().end());
        for (std::size_t i = first; i < ran.size(); ++i)
            if (LayoutGroup* g = ran[i].get(); g && g->isActiveAndEnabled()) g->SetLayout(0);
    }
    // Children come after the element's own groups, so a nested group divides the width its parent
    // has just given it.
    for (Transform* c : rt.children())
        if (auto* child = RectTransform::Of(c)) LayoutWidths(*child, ran);
}
}  // namespace

void LayoutGroup::LayoutTree(RectTransform& root) {
    // Placing children only writes their rectangles: no component is switched on or off and no
    // object changes parent, so the heights run over the groups the width pass found, in the
    // same top-down order, without a second walk over the tree.
    std::vector<Ref<LayoutGroup>> ran;
    LayoutWidths(root, ran);
    for (const auto& ref : ran)
        if (LayoutGroup* g = ref.get(); g && g->isActiveAndEnabled()) g->SetLayout(1);
}

// Relies on the order of TextAnchor, three columns to a row. MiddleRight is 5: 5 % 3 = 2 gives 1
// (right edge) and 5 / 3 = 1 gives 0.5 (middle). Reordering the enum would break this.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With a width of 200, left padding 10, right padding 20 and content of 100, the surplus is 70, so
// centred content starts at 10 + 35 = 45. Content that is too large makes the surplus negative:
// centred or right-aligned content then starts before the padding, while left-aligned content
// overflows to the right.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.f;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Whole vectors are read and written back, so that the other axis keeps its values from its
    // own pass.
    Vector2 amin = child.anchorMin(), amax = child.anchorMax();
    Vector2 sd = child.sizeDelta();
    Vector2 ap = child.anchoredPosition();
    // Children are anchored to the top-left corner; positions run right and down.
    if (axis == 0) {
        amin.x = amax.x = 0.f;
        sd.x = size;
        // The anchored position is that of the pivot, not of the edge: pos 10 and size 40 with a
        // pivot of 0.5 give 30.
        ap.x = pos + size * child.pivot().x;
    } else {
        amin.y = amax.y = 1.f;
        sd.y = size;
        // The y axis points up, hence the minus signs, and the pivot is measured from the bottom.
        // Pos 10 and size 40 give -10 for a pivot at the top (1) and -50 for one at the bottom
        // (0).
        ap.y = -pos - size * (1.f - child.pivot().y);
    }
    // Setters run only for values that differ, so a settled layout writes nothing. Size and
    // position are compared after the anchors are set, so any effect of setAnchors on them is
    // overwritten.
    if (!(amin == child.anchorMin()) || !(amax == child.anchorMax())) child.setAnchors(amin, amax);
    if (!(sd == child.sizeDelta())) child.setSizeDelta(sd);
    if (!(ap == child.anchoredPosition())) child.setAnchoredPosition(ap);
}

// For groups that place children without resizing them: the current sizeDelta is passed on as the
// size.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size);
}

void LayoutGroup::OnEnable() {
    if (RectTransform* rt = RectTransform::Of(&transform())) rt->AddLive(rt->layoutGroups_, *this);
}

void LayoutGroup::OnDisable() {
    if (RectTransform* rt = RectTransform::Of(&transform())) RectTransform::RemoveLive(rt->layoutGroups_, *this);
}

void LayoutGroup::ReadFields(const FieldReader& f) {
    if (const auto* p = f.Raw("padding")) try {
            if (p->is_object()) {
                // A side left out of the object keeps its current value, so giving only "left"
                // changes nothing else.
                padding.left = p->value("left", padding.left);
                padding.right = p->value("right", padding.right);
                padding.top = p->value("top", padding.top);
                padding.bottom = p->value("bottom", padding.bottom);
            } else if (p->is_number_integer()) {
                padding.left = padding.right = padding.top = padding.bottom = p->get<int>();
            } else if (p->is_array() && p->size() == 4) {
                // left, right, top, bottom
                padding = {(*p)[0].get<int>(), (*p)[1].get<int>(), (*p)[2].get<int>(), (*p)[3].get<int>()};
            } else {
                f.Fail("padding", "expected {left, right, top, bottom}, a number or an array of four");
            }
        } catch (const nlohmann::json::exception&) {
            // Reached when a side is not a number, because the json library throws on the
            // conversion. The array form converts all four values before it assigns, so padding is
            // then unchanged.
            f.Fail("padding", "expected whole numbers");
        }
    f.ReadEnum<TextAnchor>("childAlignment", childAlignment, ParseTextAnchor);
}

}  // namespace engine
