#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class RectTransform;

// Insets of a layout group's content from its edges, in canvas pixels.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Where content sits inside a rectangle: rows top to bottom, columns left to right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
bool ParseTextAnchor(std::string_view name, TextAnchor& out);

// Base of the groups that place their direct children. The canvas runs every group once a frame,
// first for widths over the whole tree, then for heights, so that heights can follow widths.
class LayoutGroup : public Component {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The group's own sizes along an axis, from its children.
    virtual float MinSize(int axis) = 0;
    virtual float PreferredSize(int axis) = 0;
    virtual float FlexibleSize(int axis) = 0;
    // Places the children along one axis.
    virtual void SetLayout(int axis) = 0;

    // Active children that take part (rect transforms that do not ignore layout).
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* rectTransform() const;

    // Layout sizes of any element: its layout element, layout group and graphics combined.
    static float GetMinSize(RectTransform& rt, int axis);
    static float GetPreferredSize(RectTransform& rt, int axis);
    static float GetFlexibleSize(RectTransform& rt, int axis);
    // Runs the groups of a tree, top down, widths then heights.
    static void LayoutTree(RectTransform& root);

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const FieldReader& fields) override;

protected:
    float AlignmentOnAxis(int axis) const;
    // Start of content of the given size along an axis, after padding and alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Puts a child at pos from the left (axis 0) or top (axis 1) edge, with the given size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
};

}  // namespace engine
