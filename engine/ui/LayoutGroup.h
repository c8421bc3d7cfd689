// Base of the layout groups: padding, child alignment, and the children they place (active,
// in sibling order, so reordering siblings reorders the layout).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutController, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void HashLayoutInputs(LayoutHash& hash) const override {
        hash.Add(padding.left)
            .Add(padding.right)
            .Add(padding.top)
            .Add(padding.bottom)
            .Add(static_cast<int>(childAlignment));
    }

protected:
    std::vector<RectTransform*> Children() const;
    RectTransform& Self() const;
    // Where content of the given size starts along the axis, after padding and alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Places a child along an axis from the top-left, with or without setting its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
};

}  // namespace Engine::UI
