// Something that sets rectangle sizes during the layout pass: layout groups size and place their
// children, content size fitters size their own object. Self controllers run first on an object.
#pragma once

#include "engine/ui/LayoutHash.h"

namespace Engine::UI {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // True for controllers of their own rectangle (content size fitters).
    virtual bool ControlsSelf() const { return false; }
    // Folds in every setting the controller lays out by (see ILayoutElement::HashLayoutInputs).
    virtual void HashLayoutInputs(LayoutHash& /*hash*/) const {}
};

}  // namespace Engine::UI
