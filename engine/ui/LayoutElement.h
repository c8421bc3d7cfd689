// Overrides the sizes an object offers to layout groups, or takes it out of their layout.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::UI {

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;  // layout groups leave the object where it is
    float minWidth = -1.0f;     // canvas units; -1: no say
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;  // share of spare room
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredWidth() const override { return preferredWidth; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    void HashLayoutInputs(LayoutHash& hash) const override {
        hash.Add(ignoreLayout).Add(minWidth).Add(minHeight).Add(preferredWidth).Add(preferredHeight);
        hash.Add(flexibleWidth).Add(flexibleHeight).Add(layoutPriority);
    }
};

}  // namespace Engine::UI
