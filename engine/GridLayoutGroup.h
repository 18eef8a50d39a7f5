/*
 * Declares a layout group whose rows and columns follow from the constraint, the number of
 * children and, when flexible, the group's current rectangle.
 */
#pragma once
#include "engine/LayoutGroup.h"
#include "engine/Vector2.h"

namespace engine {

// Places the children in a grid of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    // The order matters: SetLayout takes odd values as right and values from 2 up as bottom.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize = Vector2(100.f, 100.f);
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    // Used by the two fixed constraints only; values below 1 count as 1.
    int constraintCount = 2;

    float MinSize(int axis) override;
    float PreferredSize(int axis) override;
    float FlexibleSize(int axis) override { return -1.f; }
    void SetLayout(int axis) override;

    void ReadFields(const FieldReader& fields) override;

private:
    int ColumnsThatFit() const;
};

}  // namespace engine
