/*
 * Turns hold buttons into pedal, brake and steering values. The pedals act at once, while steering
 * is interpolated toward full lock by a progress value kept between calls.
 */
#include "driving/input/DPadController.h"

#include "driving/controls/ControlButton.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Zorvik::Input {

namespace {
bool Held(const Engine::Ref<ControlButton>& button) { return button && button->IsClicking(); }
}  // namespace

DPadController::Values DPadController::Read() {
    Values v;
    // The pedal button wins when both are held, giving 1 and not 0.
    v.vertical = Held(pedalButton) ? 1.0f : Held(backWardButton) ? -1.0f : 0.0f;
    v.brake = Held(brakeButton);
    v.handBrake = Held(handBrakeButton);
    // Progress grows by the frame's share of duration: with a duration of 0.5, a frame of 0.02 s
    // adds 0.04.
    t += Engine::Time::DeltaTime() / duration;
    if (Held(leftButon) || Held(rightButton)) {
        // Right wins when both are held.
        if (Held(rightButton)) {
            v.horizontal = Engine::Mathf::Lerp(0.0f, 1.0f, t);
            direction = 2;
        } else {
            v.horizontal = Engine::Mathf::Lerp(0.0f, -1.0f, t);
            direction = 1;
        }
    } else {
        direction = 0;
        v.horizontal = 0.0f;
    }
    if (direction != prevMove) t = 0.0f;
    prevMove = direction;
    return v;
}

}  // namespace Zorvik::Input
