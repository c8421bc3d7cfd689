// The look of a tab button, refreshed after every change of its state.
#pragma once

namespace Quillfen::Input {

class ITabButtonView {
public:
    virtual ~ITabButtonView() = default;
    virtual void SetView(bool selected, bool active, bool pressed) = 0;
};

}  // namespace Quillfen::Input
