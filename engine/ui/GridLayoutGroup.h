// Lays children out in cells of one size, row by row (or column by column) from a start corner,
// as many per row as fit, or a fixed number of columns or rows.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};  // canvas units
    Vector2 spacing;                   // between cells (canvas units)
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;  // fill rows first
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns or rows when fixed

    void HashLayoutInputs(LayoutHash& hash) const override {
        LayoutGroup::HashLayoutInputs(hash);
        hash.Add(cellSize).Add(spacing).Add(static_cast<int>(startCorner)).Add(static_cast<int>(startAxis));
        hash.Add(static_cast<int>(constraint)).Add(constraintCount);
    }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    float MinWidth() const override;
    float PreferredWidth() const override;
    float MinHeight() const override;
    float PreferredHeight() const override;

private:
    int Columns(bool preferred) const;
    float Height() const;
};

}  // namespace Engine::UI
