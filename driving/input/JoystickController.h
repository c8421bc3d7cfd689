// Joystick scheme: the on-screen joystick's two axes, and brake and handbrake buttons. A restart
// centres the joystick.
#pragma once

#include "driving/input/InputControllerBase.h"
#include "engine/core/Ref.h"

namespace Zorvik::Input {

class ControlButton;
class OnScreenJoystick;

class JoystickController : public InputControllerBase {
public:
    Engine::Ref<ControlButton> brakeButton;
    Engine::Ref<ControlButton> HandBrakeButton;
    Engine::Ref<OnScreenJoystick> joystick;

    // Restart: values to zero and the joystick centred.
    void OnReset();

protected:
    void Start() override;
    Values Read() override;
};

}  // namespace Zorvik::Input
