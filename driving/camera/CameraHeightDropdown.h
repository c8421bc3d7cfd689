// The settings' camera view dropdown ("Medium" chase, "Rendah" hood): a choice is stored under
// "CameraView" and announced as a game-settings change.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Dropdown;
}

namespace Zorvik {

class CameraHeightDropdown : public Engine::Behaviour {
public:
    static constexpr float captionFontSize = 40.0f;  // canvas units
    static constexpr int initialIndex = 99;          // clamped to the last option
    static constexpr const char* caption = "Camera View";

    int Value() const { return value; }
    void OnValueChanged(int index);

    Engine::Event<int> CameraHeightChanged;  // declared; never raised

protected:
    void Start() override;

private:
    Engine::Ref<Engine::UI::Dropdown> dropdown;  // on this object
    int value = 0;                               // chosen index
};

}  // namespace Zorvik
