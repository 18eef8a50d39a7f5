/*
 * Measures and places children in equal cells. MinSize and PreferredSize turn the number of
 * children into columns or rows and then into a length; SetLayout works out the whole grid on each
 * call but moves the children along the asked axis only. With the flexible constraint the column
 * count comes from the current width, so the width has to be settled before the height is measured
 * or the children are placed.
 */
#include "engine/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/RectTransform.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(GridLayoutGroup, "GridLayoutGroup");

namespace {
// Rounds up for counts of 0 or more: 7 children in rows of 3 need (7 + 3 - 1) / 3 = 3 rows. A
// divisor of 0 or less returns a, which avoids dividing by zero.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::ColumnsThatFit() const {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 0.f;
    float step = cellSize.x + spacing.x;
    if (step <= 0.f) return INT_MAX;
    // A row has one gap fewer than it has cells, so one spacing is added before dividing: width
    // 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The small extra keeps
    // an exact fit from being lost to rounding. At least one column results, even when a cell is
    // wider than the space.
    return std::max(1, static_cast<int>(
                           std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) / step)));
}

float GridLayoutGroup::MinSize(int axis) {
    int n = static_cast<int>(LayoutChildren().size());
    int count = std::max(1, constraintCount);
    if (axis == 0) {
        // A flexible grid can shrink to a single column, so that is its minimum width.
        int cols = constraint == Constraint::FixedColumnCount ? count
                   : constraint == Constraint::FixedRowCount  ? CeilDiv(n, count)
                                                              : 1;
        // Each column brings a gap and the last one is taken back: three columns of 100 with
        // spacing 10 give 330 - 10 = 320, plus padding.
        return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(cols) -
               spacing.x;
    }
    int rows = constraint == Constraint::FixedColumnCount ? CeilDiv(n, count)
               : constraint == Constraint::FixedRowCount  ? count
                                                          : CeilDiv(n, ColumnsThatFit());
    return static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
}

float GridLayoutGroup::PreferredSize(int axis) {
    // Only the width of a flexible grid has a preferred size of its own. It aims at a roughly
    // square block: 10 children give a root of about 3.16, so 4 columns.
    if (axis == 1 || constraint != Constraint::Flexible) return MinSize(axis);
    int n = static_cast<int>(LayoutChildren().size());
    int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(cols) - spacing.x;
}

void GridLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    // Also keeps the upper bounds of n in the clamps below from falling under their lower bound of
    // 1.
    if (n == 0) return;
    int count = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = ColumnsThatFit();
        float stepY = cellSize.y + spacing.y;
        cellsY =
            stepY <= 0.f
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor(
                                  (self->rect().height - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) /
                                  stepY)));
    }
    // Relies on the order of Corner: the remainder selects the right side and the quotient the
    // bottom, so LowerLeft, value 2, gives 0 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        // Trims the grid to the cells in use, so that alignment works on the filled block. With 5
        // children and room for 4 by 3, filling by rows uses 4 columns and 2 rows.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
    }
    float requiredX = static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x;
    float requiredY = static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
    float start = axis == 0 ? StartOffset(0, requiredX) : StartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            // With 4 cells to a row, the child at index 5 lands in column 1 of row 1.
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors within the used block, not the whole room: in a block 4 wide, column 0 becomes
        // column 3.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        if (axis == 0)
            SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                              start + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        else
            SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                              start + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

void GridLayoutGroup::ReadFields(const FieldReader& f) {
    LayoutGroup::ReadFields(f);
    f.Read("cellSize", cellSize);
    f.Read("spacing", spacing);
    f.Read("constraintCount", constraintCount);
    // Names must match exactly. An unknown one returns false and leaves the target as it was; the
    // two readers below work the same way.
    f.ReadEnum<Corner>("startCorner", startCorner, [](std::string_view s, Corner& c) {
        if (s == "UpperLeft")
            c = Corner::UpperLeft;
        else if (s == "UpperRight")
            c = Corner::UpperRight;
        else if (s == "LowerLeft")
            c = Corner::LowerLeft;
        else if (s == "LowerRight")
            c = Corner::LowerRight;
        else
            return false;
        return true;
    });
    f.ReadEnum<Axis>("startAxis", startAxis, [](std::string_view s, Axis& a) {
        if (s == "Horizontal")
            a = Axis::Horizontal;
        else if (s == "Vertical")
            a = Axis::Vertical;
        else
            return false;
        return true;
    });
    f.ReadEnum<Constraint>("constraint", constraint, [](std::string_view s, Constraint& c) {
        if (s == "Flexible")
            c = Constraint::Flexible;
        else if (s == "FixedColumnCount")
            c = Constraint::FixedColumnCount;
        else if (s == "FixedRowCount")
            c = Constraint::FixedRowCount;
        else
            return false;
        return true;
    });
}

}  // namespace engine
