// The five control schemes the player can choose (stored as an integer in the settings).
#pragma once

namespace Zorvik {

enum class ControllerType : int {
    Accelerator = 0,  // tilt
    SteeringWheel = 1,
    DPad = 2,
    JoyStick = 3,
    Keyboard = 4,
};

}  // namespace Zorvik
