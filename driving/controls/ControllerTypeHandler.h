// A dropdown of four control schemes that reports the choice (starting with the D-pad).
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "localdata/ControllerType.h"

namespace Engine::UI {
class Dropdown;
}

namespace Zorvik::Input {

class ControllerTypeHandler : public Engine::Behaviour {
public:
    static constexpr float captionFontSize = 40.0f;  // canvas units
    static constexpr std::array<std::string_view, 4> optionNames{"Keyboard", "DPad", "JoyStick", "Accelerator"};

    ControllerType Value() const { return value; }
    void OnValueChanged(int index);

    Engine::Event<ControllerType> ControlChanged;

protected:
    void Start() override;

private:
    Engine::Ref<Engine::UI::Dropdown> dropdown;  // on this object
    ControllerType value = ControllerType::DPad;
};

}  // namespace Zorvik::Input
