// Tilt scheme: steering from the sideways tilt times the sensitivity, throttle and brake from
// tilting the screen toward the sky or the ground, and two hold buttons.
#pragma once

#include "driving/input/InputControllerBase.h"
#include "engine/core/Ref.h"

namespace Zorvik::Input {

class ControlButton;

class AcceleratorController : public InputControllerBase {
public:
    static constexpr float verticalMultiplier = 5.0f;  // full throttle at z = -0.2 g

    // Throttle (0..1) or brake (-1..0) from the through-screen acceleration z (g): z < 0 screen
    // toward the sky, z > 0 toward the ground, exactly 0 (upright) nothing.
    static float TiltVertical(float z);
    // Steering: sideways acceleration x (g) times the sensitivity, not clamped.
    static float TiltHorizontal(float x, float sensitivity) { return x * sensitivity; }

    // The keyboard tilts the simulated sensor of a desktop: the arrows (or W, A, S, D) turn it
    // toward these readings, at this rate, and it rights itself when they are let go.
    static constexpr float keyboardTiltX = 1.0f;         // sideways reading of a full turn (g)
    static constexpr float keyboardTiltForward = -1.0f;  // through-screen reading, screen up: full throttle (g)
    static constexpr float keyboardTiltBack = 0.2f;      // through-screen reading, screen down: full brake (g)
    static constexpr float keyboardTiltRate = 3.0f;      // change of the reading while a key is held (g/s)

    Engine::Ref<ControlButton> brakeButton;
    Engine::Ref<ControlButton> handBrakeButton;
    float sensitivity = 0.0f;  // read from the settings at start

protected:
    void Start() override;
    Values Read() override;

private:
    // Moves the simulated reading toward what the held keys ask for.
    void TiltWithKeyboard();

    bool keyboardTilted = false;  // the keyboard moved the reading away from upright
};

}  // namespace Zorvik::Input
