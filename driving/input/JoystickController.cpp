/*
 * Reads the joystick's axes and two buttons each frame, and returns the axes to neutral when the
 * reset hub raises its event.
 */
#include "driving/input/JoystickController.h"

#include "driving/controls/ControlButton.h"
#include "driving/controls/OnScreenJoystick.h"
#include "driving/core/ResetManager.h"

namespace Zorvik::Input {

void JoystickController::Start() {
    if (auto* hub = Core::ResetManager::Instance()) Join(hub->Reset.Subscribe(*this, [this] { OnReset(); }));
}

void JoystickController::OnReset() {
    // The getters read neutral at once, without waiting for the next Read.
    vertical = 0.0f;
    horizontal = 0.0f;
    if (auto* stick = joystick.Get()) stick->Reset();
}

JoystickController::Values JoystickController::Read() {
    Values v;
    // Without a joystick both axes keep the zero that Values starts with.
    if (auto* stick = joystick.Get()) {
        v.horizontal = stick->Horizontal();
        v.vertical = stick->Vertical();
    }
    v.brake = brakeButton && brakeButton->IsClicking();
    v.handBrake = HandBrakeButton && HandBrakeButton->IsClicking();
    return v;
}

}  // namespace Zorvik::Input
