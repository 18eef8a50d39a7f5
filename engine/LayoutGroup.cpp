#include "engine/LayoutGroup.h"

#include <algorithm>
#include <climits>

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"

namespace engine {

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

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform().children()) {
        auto* rt = RectTransform::Of(c);
        if (!rt || !rt->gameObject().activeInHierarchy()) continue;
        if (rt->liveLayoutElements() > 0) {
            auto* le = rt->GetComponent<LayoutElement>();
            if (le && le->isActiveAndEnabled() && le->ignoreLayout) continue;
        }
        out.push_back(rt);
    }
    return out;
}

namespace {
enum class Kind { Min, Preferred, Flexible };

// The highest-priority opinion wins; among equals the largest. Layout elements outrank content.
float LayoutProperty(RectTransform& rt, int axis, Kind kind) {
    float best = -1.f;
    int bestPriority = INT_MIN;
    auto offer = [&](float v, int priority) {
        if (v < 0.f) return;
        if (priority > bestPriority || (priority == bestPriority && v > best)) {
            best = v;
            bestPriority = priority;
        }
    };
    if (rt.liveLayoutElements() == 0 && rt.liveLayoutGroups() == 0 && rt.liveGraphics() == 0) return 0.f;
    GameObject& o = rt.gameObject();
    for (const auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* le = dynamic_cast<LayoutElement*>(c.get())) {
            if (le->ignoreLayout) continue;
            offer(kind == Kind::Min         ? le->minSize(axis)
                  : kind == Kind::Preferred ? le->preferredSize(axis)
                                            : le->flexibleSize(axis),
                  1);
        } else if (auto* g = dynamic_cast<LayoutGroup*>(c.get())) {
            offer(kind == Kind::Min         ? g->MinSize(axis)
                  : kind == Kind::Preferred ? g->PreferredSize(axis)
                                            : g->FlexibleSize(axis),
                  0);
        } else if (auto* gr = dynamic_cast<Graphic*>(c.get())) {
            if (kind == Kind::Min)
                offer(gr->MinSize(axis), 0);
            else if (kind == Kind::Preferred)
                offer(gr->PreferredSize(axis), 0);
        }
    }
    return best < 0.f ? 0.f : best;
}
}  // namespace

float LayoutGroup::GetMinSize(RectTransform& rt, int axis) { return LayoutProperty(rt, axis, Kind::Min); }
float LayoutGroup::GetPreferredSize(RectTransform& rt, int axis) {
    return std::max(LayoutProperty(rt, axis, Kind::Min), LayoutProperty(rt, axis, Kind::Preferred));
}
float LayoutGroup::GetFlexibleSize(RectTransform& rt, int axis) { return LayoutProperty(rt, axis, Kind::Flexible); }

namespace {
void LayoutAxis(RectTransform& rt, int axis) {
    GameObject& o = rt.gameObject();
    if (!o.activeInHierarchy()) return;
    if (rt.liveLayoutGroups() > 0)
        for (const auto& c : o.components())
            if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->isActiveAndEnabled()) g->SetLayout(axis);
    for (Transform* c : rt.children())
        if (auto* child = RectTransform::Of(c)) LayoutAxis(*child, axis);
}
}  // namespace

void LayoutGroup::LayoutTree(RectTransform& root) {
    LayoutAxis(root, 0);
    LayoutAxis(root, 1);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.f;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 amin = child.anchorMin(), amax = child.anchorMax();
    Vector2 sd = child.sizeDelta();
    Vector2 ap = child.anchoredPosition();
    // Children are anchored to the top-left corner; positions run right and down.
    if (axis == 0) {
        amin.x = amax.x = 0.f;
        sd.x = size;
        ap.x = pos + size * child.pivot().x;
    } else {
        amin.y = amax.y = 1.f;
        sd.y = size;
        ap.y = -pos - size * (1.f - child.pivot().y);
    }
    if (!(amin == child.anchorMin()) || !(amax == child.anchorMax())) child.setAnchors(amin, amax);
    if (!(sd == child.sizeDelta())) child.setSizeDelta(sd);
    if (!(ap == child.anchoredPosition())) child.setAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size);
}

void LayoutGroup::OnEnable() {
    if (RectTransform* rt = RectTransform::Of(&transform())) ++rt->liveLayoutGroups_;
}

void LayoutGroup::OnDisable() {
    if (RectTransform* rt = RectTransform::Of(&transform()); rt && rt->liveLayoutGroups_ > 0) --rt->liveLayoutGroups_;
}

void LayoutGroup::ReadFields(const FieldReader& f) {
    if (const auto* p = f.Raw("padding")) try {
            if (p->is_object()) {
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
            f.Fail("padding", "expected whole numbers");
        }
    f.ReadEnum<TextAnchor>("childAlignment", childAlignment, ParseTextAnchor);
}

}  // namespace engine
