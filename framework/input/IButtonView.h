// The look of a press button, refreshed after every change of its state.
#pragma once

namespace Quillfen::Input {

class IButtonView {
public:
    virtual ~IButtonView() = default;
    virtual void SetView(bool active, bool pressed) = 0;
};

}  // namespace Quillfen::Input
