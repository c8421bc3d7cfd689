/*
 * Counts game time while the inherited pressed flag is set, in two stages: the hold delay, then
 * the interval that each repeat restarts.
 */
#include "framework/input/RepeaterButton.h"

#include "engine/core/Time.h"

namespace Quillfen::Input {

void RepeaterButton::Update() {
    if (_pressed) {
        const float dt = Engine::Time::DeltaTime();
        // At 0.25 s a frame, frames 1 and 2 fill the hold, 3 and 4 the interval, and 5 fires; 8
        // fires next.
        if (holdTimer < MaxHold) {
            holdTimer += dt;
        } else if (intervalTimer < Interval) {
            intervalTimer += dt;
        } else {
            // The frame that fires adds no time.
            ButtonHeld.Invoke();
            intervalTimer = 0.0f;
        }
    } else if (holdTimer > 0.0f) {
        holdTimer = 0.0f;
        intervalTimer = 0.0f;
    }
}

void RepeaterButton::OnDestroy() {
    ButtonHeld.Clear();
    Button::OnDestroy();
}

}  // namespace Quillfen::Input
