// The look of an on/off control, refreshed with its value.
#pragma once

namespace Quillfen::Input {

class IToggleButtonView {
public:
    virtual ~IToggleButtonView() = default;
    virtual void SetView(bool value) = 0;
};

}  // namespace Quillfen::Input
