// Direction-pad scheme: pedal and reverse buttons, brake and handbrake, and left and right buttons
// whose steering ramps to full lock over 0.7 s of one held direction.
#pragma once

#include "driving/input/InputControllerBase.h"
#include "engine/core/Ref.h"

namespace Zorvik::Input {

class ControlButton;

class DPadController : public InputControllerBase {
public:
    Engine::Ref<ControlButton> pedalButton;
    Engine::Ref<ControlButton> backWardButton;
    Engine::Ref<ControlButton> brakeButton;
    Engine::Ref<ControlButton> handBrakeButton;
    Engine::Ref<ControlButton> leftButon;
    Engine::Ref<ControlButton> rightButton;

    float duration = 0.7f;  // ramp to full lock (s)

    float Ramp() const { return t; }
    int Direction() const { return direction; }

protected:
    Values Read() override;

private:
    float t = 0.0f;     // ramp, grows by frame time / duration
    int direction = 0;  // 0 none, 1 left, 2 right
    int prevMove = 0;   // the previous frame's direction
};

}  // namespace Zorvik::Input
