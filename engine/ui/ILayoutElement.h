// Sizes an element offers to layout groups and fitters (canvas units); -1 means "no opinion".
// Where several components of one object answer, the highest priority wins.
#pragma once

#include "engine/ui/LayoutHash.h"

namespace Engine::UI {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
    // Folds in every setting the sizes above depend on (beyond the object's rectangle), so that a
    // layout pass is skipped while none of them changed. Overrides call the base version.
    virtual void HashLayoutInputs(LayoutHash& /*hash*/) const {}
};

}  // namespace Engine::UI
