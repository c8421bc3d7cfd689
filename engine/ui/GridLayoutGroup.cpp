/*
 * Sizes and places the children of a grid in two steps. The horizontal step anchors each child to
 * the top-left corner and gives it the cell size; the vertical step reads the group's rectangle,
 * works out how many cells go on a line and positions the children on both axes. The width queries
 * need just the settings and the child count, but a flexible grid's height follows from its
 * current width, so the width must be settled before heights are asked for or children placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

int GridLayoutGroup::Columns(bool preferred) const {
    const int count = static_cast<int>(Children().size());
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return fixed;
    // Enough columns to hold the children in the fixed rows: 7 children in 3 rows give 2.33,
    // rounded up to 3. The small subtraction keeps float error from pushing an exact quotient up
    // by one.
    if (constraint == Constraint::FixedRowCount)
        return static_cast<int>(std::ceil(count / static_cast<float>(fixed) - 0.001f));
    // A flexible grid can shrink to one column but prefers a near-square: 7 children ask for
    // ceil(2.65) = 3.
    return preferred ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))) : 1;
}

float GridLayoutGroup::MinWidth() const {
    return padding.Horizontal() + (cellSize.x + spacing.x) * Columns(false) - spacing.x;
}

float GridLayoutGroup::PreferredWidth() const {
    return padding.Horizontal() + (cellSize.x + spacing.x) * Columns(true) - spacing.x;
}

float GridLayoutGroup::Height() const {
    const int count = static_cast<int>(Children().size());
    const int fixed = std::max(1, constraintCount);
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = static_cast<int>(std::ceil(count / static_cast<float>(fixed) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
    } else {
        const float width = Self().GetRect().width;
        // A row of n cells has n - 1 gaps, so one spacing is added before dividing: width 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3, where 320 / 110 would give 2.
        const int perRow = std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        rows = static_cast<int>(std::ceil(count / static_cast<float>(perRow)));
    }
    return padding.Vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
}

float GridLayoutGroup::MinHeight() const { return Height(); }
float GridLayoutGroup::PreferredHeight() const { return Height(); }

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : Children()) {
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const std::vector<RectTransform*> children = Children();
    const int count = static_cast<int>(children.size());
    // Also keeps the upper bounds of the clamps below at 1 or more, which std::clamp needs.
    if (count == 0) return;
    const Rect r = Self().GetRect();
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = std::max(1, constraintCount);
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = std::max(1, constraintCount);
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less cannot be divided by; the count is left unbounded and the
        // clamps below cut it to the children present.
        cellsX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((r.width - padding.Horizontal() + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
        cellsY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((r.height - padding.Vertical() + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
    }
    // Relies on the order of Corner: the remainder tells right from left, the quotient lower from
    // upper, so LowerLeft (2) gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, static_cast<int>(std::ceil(count / static_cast<float>(perMainAxis))));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, static_cast<int>(std::ceil(count / static_cast<float>(perMainAxis))));
    }
    const Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                           actualY * cellSize.y + (actualY - 1) * spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index within the occupied block: of 3 columns, 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace Engine::UI
