// Lays its children out in one row or one column: spacing between them, optional control of their
// sizes (from their min, preferred and flexible sizes) and expansion into spare room.
#pragma once

#include <cstdint>

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;            // canvas units between neighbours
    bool childControlWidth = false;  // the group sets the children's widths
    bool childControlHeight = false;
    bool childForceExpandWidth = true;  // children share spare room even without flexible size
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void HashLayoutInputs(LayoutHash& hash) const override {
        LayoutGroup::HashLayoutInputs(hash);
        hash.Add(spacing).Add(childControlWidth).Add(childControlHeight).Add(childForceExpandWidth);
        hash.Add(childForceExpandHeight).Add(reverseArrangement).Add(vertical_);
    }

    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

    float MinWidth() const override { return Totals(0).min; }
    float PreferredWidth() const override { return Totals(0).preferred; }
    float FlexibleWidth() const override { return Totals(0).flexible; }
    float MinHeight() const override { return Totals(1).min; }
    float PreferredHeight() const override { return Totals(1).preferred; }
    float FlexibleHeight() const override { return Totals(1).flexible; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    Sizes Totals(int axis) const;
    Sizes ComputeTotals(int axis) const;
    void SetChildrenAlongAxis(int axis);

    bool vertical_;
    // Totals per axis kept for the layout phase they were computed in (they are asked many times).
    mutable Sizes totals_[2];
    mutable std::uint64_t totalsPhase_[2] = {0, 0};
};

}  // namespace Engine::UI
