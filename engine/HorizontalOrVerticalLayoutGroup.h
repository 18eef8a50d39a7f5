/*
 * Declares a layout group whose direction is fixed when it is built and whose sizing and placing
 * calls each take an axis number.
 */
#pragma once
#include "engine/LayoutGroup.h"

namespace engine {

// Places the children in one row or one column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    float spacing = 0.f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    float MinSize(int axis) override;
    float PreferredSize(int axis) override;
    float FlexibleSize(int axis) override;
    void SetLayout(int axis) override;

    void ReadFields(const FieldReader& fields) override;

protected:
    // Protected, so a derived class picks the direction; the public default constructor leaves
    // vertical_ false.
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Totals {
        float min = 0.f;
        float preferred = 0.f;
        float flexible = 0.f;
    };
    Totals CalcAlongAxis(int axis);
    // Returns its three results through the reference parameters and, being const, changes no
    // field of the group.
    void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
    bool vertical_ = false;
};

}  // namespace engine
