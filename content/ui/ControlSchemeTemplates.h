// The five control scheme templates of the driving scene's control canvas: keyboard, direction
// pad, joystick, tilt and steering wheel. Each root holds its scheme on its first child, with the
// scheme's on-screen controls under it, laid out for 1920 x 1080.
#pragma once

#include "engine/core/ObjectTemplate.h"

namespace Zorvik::Input {
class InputManager;
}

namespace Zorvik::Content {

class ControlSchemeTemplates {
public:
    ControlSchemeTemplates() = delete;

    static Engine::ObjectTemplate Keyboard();
    static Engine::ObjectTemplate DPad();
    static Engine::ObjectTemplate Joystick();
    static Engine::ObjectTemplate Accelerator();
    static Engine::ObjectTemplate SteeringWheel();
    // Gives the input manager all five.
    static void AssignTo(Input::InputManager& manager);

    static constexpr float buttonSize = 170.0f;  // touch buttons (canvas units)
    static constexpr float margin = 60.0f;       // from the screen edges (canvas units)
};

}  // namespace Zorvik::Content
