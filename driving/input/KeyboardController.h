// Keyboard scheme: the "Vertical" and "Horizontal" axes (arrow keys and WASD), Space brakes, Left
// Shift is the handbrake.
#pragma once

#include "driving/input/InputControllerBase.h"
#include "engine/input/KeyCode.h"

namespace Zorvik::Input {

class KeyboardController : public InputControllerBase {
public:
    static constexpr Engine::KeyCode brakeKey = Engine::KeyCode::Space;
    static constexpr Engine::KeyCode handBrakeKey = Engine::KeyCode::LeftShift;

protected:
    Values Read() override;
};

}  // namespace Zorvik::Input
