/*
 * Measures and places children along one axis at a time, treating the group's own direction and
 * the one across it differently. Along its direction sizes add up and the children share the room
 * in sequence; across it the largest child decides the group's size and each child is fitted on
 * its own. Both the size queries and the placement draw on the same per-child sizes, and the
 * totals are kept per axis for the current layout phase.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                   int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s;
    if (!control) {
        // A child the group does not control keeps its own size, so it can neither shrink nor
        // grow: min equals preferred.
        s.min = s.preferred = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a weight of at least 1; a child with a larger flexible size keeps its
    // larger share.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    // Within one axis of a layout pass the children's sizes along it do not change: reuse.
    const std::uint64_t phase = UISystem::Current().LayoutPhase();
    // Phase 0 must bypass the cache: the stored phases start at 0, so it would match totals that
    // were never computed.
    if (phase == 0) return ComputeTotals(axis);
    if (totalsPhase_[axis] != phase) {
        totals_[axis] = ComputeTotals(axis);
        totalsPhase_[axis] = phase;
    }
    return totals_[axis];
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ComputeTotals(int axis) const {
    const float paddingOnAxis = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // True when measuring across the group's direction: the widths of a column or the heights of a
    // row.
    const bool alongOtherAxis = vertical_ != (axis == 1);
    Sizes total{paddingOnAxis, paddingOnAxis, 0};
    const auto children = Children();
    for (const RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        if (alongOtherAxis) {
            total.min = std::max(s.min + paddingOnAxis, total.min);
            total.preferred = std::max(s.preferred + paddingOnAxis, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added a spacing after every child, one too many. Widths 50 and 70 with spacing 10
    // and padding 20 give 20 + 60 + 80 - 10 = 150. An empty group is just its padding.
    if (!alongOtherAxis && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    std::vector<RectTransform*> children = Children();
    // Reorders this local list alone, so the placement runs backwards while the totals stay the
    // same.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const Rect r = Self().GetRect();
    const float size = axis == 0 ? r.width : r.height;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = vertical_ != (axis == 1);
    const float paddingOnAxis = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const float inner = size - paddingOnAxis;

    if (alongOtherAxis) {
        for (RectTransform* child : children) {
            const Sizes s = ChildSizes(*child, axis);
            // With 200 inside the padding, a child of min 50 and preferred 80 gets 80, or all 200
            // if it is flexible; it never goes below its min, even if that overflows.
            const float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is moved within its slot: 80 in a slot of 200 at
                // alignment 0.5 shifts by 60.
                const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    const Sizes totals = Totals(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totals.preferred;
    if (surplus > 0) {
        // With nobody to take the spare room, the whole row or column is aligned as a block;
        // otherwise the room is split by weight, so 100 spare over a total flexible of 2 adds 50
        // per unit.
        if (totals.flexible == 0) {
            pos = StartOffset(axis, totals.preferred - paddingOnAxis);
        } else {
            flexibleMultiplier = surplus / totals.flexible;
        }
    }
    float minMaxLerp = 0.0f;
    // Between min and preferred, all children shrink by the same fraction: size 150 with totals
    // 100 and 200 gives 0.5. Equal totals would divide by zero, and there either end of the lerp
    // is the same.
    if (totals.min != totals.preferred)
        minMaxLerp = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    for (RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp);
        childSize += s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child may leave a
        // gap or overlap its neighbour.
        pos += childSize + spacing;
    }
}

}  // namespace Engine::UI
