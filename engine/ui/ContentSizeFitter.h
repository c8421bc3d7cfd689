// Sizes its own object to the content's minimum or preferred size (a label's text, a group's
// children), per axis.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"

namespace Engine::UI {

class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsSelf() const override { return true; }
    void HashLayoutInputs(LayoutHash& hash) const override {
        hash.Add(static_cast<int>(horizontalFit)).Add(static_cast<int>(verticalFit));
    }

private:
    void Fit(int axis);
};

}  // namespace Engine::UI
