/*
 * Finds a group's participating children, works out where their content starts, and places them by
 * insets from the parent's left or top edge. Axis 0 is horizontal and any other value counts as
 * vertical.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

RectTransform& LayoutGroup::Self() const { return RectTransform::Of(gameObject()); }

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    UISystem& ui = UISystem::Current();
    for (const auto& child : gameObject().Children()) {
        RectTransform* rt = ui.RectOf(*child);
        if (rt && LayoutUtility::TakesPart(*rt)) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// Spare room is split by the alignment fraction. With width 100, padding 10 on each side and
// content 40, 40 is spare, so a fraction of 0.5 starts at 10 + 20 = 30. Oversized content makes
// the surplus negative and can start before the padding.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float paddingOnAxis = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const float required = requiredSpaceWithoutPadding + paddingOnAxis;
    const Rect r = Self().GetRect();
    const float available = axis == 0 ? r.width : r.height;
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // Passes the size delta back in as the size.
    const float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    SetChildAlongAxis(child, axis, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

}  // namespace Engine::UI
