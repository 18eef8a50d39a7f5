/*
 * Measures and arranges children in a line, one axis per call. Along the line, sizes and gaps add
 * up and spare space is shared out; across it, each child is fitted to the inner size on its own.
 * ChildSizes feeds both the totals of CalcAlongAxis and the placement in SetLayout, so the two
 * work from the same figures.
 */
#include "engine/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/FieldReader.h"
#include "engine/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        // A child whose size is not controlled counts with its present size as both minimum and
        // preferred.
        min = preferred = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        flexible = 0.f;
    } else {
        min = GetMinSize(child, axis);
        preferred = GetPreferredSize(child, axis);
        flexible = GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: such a child gets a share of the spare space around it
    // but is not resized.
    if (expand) flexible = std::max(flexible, 1.f);
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // Starting from the padding lets a group without children still measure its padding.
    Totals t{pad, pad, 0.f};
    // True when the asked axis is not the one the children are lined up on: for a row, axis 1.
    bool crossAxis = vertical_ != (axis == 1);
    auto children = LayoutChildren();
    for (RectTransform* c : children) {
        float mn, pr, fl;
        ChildSizes(*c, axis, mn, pr, fl);
        if (crossAxis) {
            t.min = std::max(mn + pad, t.min);
            t.preferred = std::max(pr + pad, t.preferred);
            t.flexible = std::max(fl, t.flexible);
        } else {
            t.min += mn + spacing;
            t.preferred += pr + spacing;
            t.flexible += fl;
        }
    }
    // There is one gap fewer than there are children: sizes 50 and 30 with spacing 10 and padding
    // 4 give 4 + 60 + 40 - 10 = 94. An empty group added no gap, so none is removed.
    if (!crossAxis && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) { return CalcAlongAxis(axis).min; }
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) { return CalcAlongAxis(axis).preferred; }
float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis) { return CalcAlongAxis(axis).flexible; }

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto children = LayoutChildren();
    // Reverses a local list only; the totals below do not depend on the order.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    float size = axis == 0 ? self->rect().width : self->rect().height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    bool crossAxis = vertical_ != (axis == 1);

    if (crossAxis) {
        float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* c : children) {
            float mn, pr, fl;
            ChildSizes(*c, axis, mn, pr, fl);
            // With inner size 200, minimum 20 and preferred 80, a child without flexibility gets
            // 80 and a flexible one gets 200.
            float required = std::clamp(inner, mn, fl > 0.f ? size : pr);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required);
            } else {
                // The child keeps its own size and is aligned inside its slot: 60 in a slot of 100
                // at alignment 0.5 moves by 20.
                float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
                SetChildAlongAxis(*c, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    Totals t = CalcAlongAxis(axis);
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0.f;
    float surplus = size - t.preferred;
    if (surplus > 0.f) {
        // With nobody to take the surplus, the line is aligned as one block. The padding is
        // subtracted because the preferred total includes it. Otherwise the surplus is split by
        // weight: 60 over weights 1 and 2 gives a multiplier of 20, so the children gain 20 and
        // 40.
        if (t.flexible == 0.f)
            pos = StartOffset(axis, t.preferred - pad);
        else
            flexMultiplier = surplus / t.flexible;
    }
    float minMaxLerp = 0.f;
    // Between minimum and preferred, all children grow by the same fraction: totals of 100 and 200
    // in a size of 150 give 0.5. Equal totals are skipped, as they would divide by zero.
    if (t.min != t.preferred) minMaxLerp = std::clamp((size - t.min) / (t.preferred - t.min), 0.f, 1.f);
    for (RectTransform* c : children) {
        float mn, pr, fl;
        ChildSizes(*c, axis, mn, pr, fl);
        float childSize = mn + (pr - mn) * minMaxLerp + fl * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize);
        } else {
            float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
            SetChildAlongAxis(*c, axis, pos + (childSize - own) * alignment);
        }
        // Moves on by the slot, not by the child's own size, so an uncontrolled child does not
        // shift those after it.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ReadFields(const FieldReader& f) {
    LayoutGroup::ReadFields(f);
    f.Read("spacing", spacing);
    f.Read("childForceExpandWidth", childForceExpandWidth);
    f.Read("childForceExpandHeight", childForceExpandHeight);
    f.Read("childControlWidth", childControlWidth);
    f.Read("childControlHeight", childControlHeight);
    f.Read("reverseArrangement", reverseArrangement);
}

}  // namespace engine
