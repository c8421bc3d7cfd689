// A dropdown of the five control schemes for the settings: a choice is stored as the control type
// and announced, so the driving scene's input manager applies it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "localdata/ControllerType.h"

namespace Engine::UI {
class Dropdown;
}

namespace Zorvik::Input {

class ControllerTypeDropdown : public Engine::Behaviour {
public:
    static constexpr float captionFontSize = 40.0f;  // canvas units
    static constexpr int initialIndex = 99;          // clamped to the last option
    static constexpr const char* caption = "Control Type";

    ControllerType Value() const { return value; }
    // A choice by option index.
    void OnValueChanged(int index);

    Engine::Event<ControllerType> ControlChanged;  // declared for screens; not raised here

protected:
    void Start() override;

private:
    Engine::Ref<Engine::UI::Dropdown> dropdown;  // on this object
    ControllerType value = ControllerType::Accelerator;
};

}  // namespace Zorvik::Input
