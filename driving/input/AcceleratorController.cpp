/*
 * Turns the acceleration reading into steering, throttle and brake, and adds the two hold buttons.
 * Read first lets the keys shift the simulated reading and only then converts it, so keyboard and
 * sensor go through the same conversion.
 */
#include "driving/input/AcceleratorController.h"

#include "driving/controls/ControlButton.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "localdata/PersistentLocalData.h"

namespace Zorvik::Input {

float AcceleratorController::TiltVertical(float z) {
    if (z > 0.0f) return Engine::Mathf::Clamp(z * -verticalMultiplier, -1.0f, 0.0f);
    if (z < 0.0f) return Engine::Mathf::Clamp(z * -verticalMultiplier, 0.0f, 1.0f);
    return 0.0f;
}

void AcceleratorController::Start() { sensitivity = LocalData::PersistentLocalData::Settings().controlSensitivity; }

void AcceleratorController::TiltWithKeyboard() {
    using Engine::Input;
    using Engine::KeyCode;
    const bool left = Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A);
    const bool right = Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D);
    const bool forward = Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W);
    const bool back = Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S);
    const bool held = left || right || forward || back;
    // A reading set by other means (a setting, a test) is left alone until a key is pressed.
    if (!held && !keyboardTilted) return;
    keyboardTilted = true;
    // In a frame of 0.02 s the reading moves by at most 0.06 g, so a full sideways tilt takes
    // about a third of a second.
    const float step = keyboardTiltRate * Engine::Time::DeltaTime();
    Engine::Vector3& reading = Input::System().Settings().acceleration;
    // Right wins over left, and forward over back, when both are held. With no key held the
    // targets are 0, which brings the reading upright at the same rate.
    const float x = right ? keyboardTiltX : left ? -keyboardTiltX : 0.0f;
    const float z = forward ? keyboardTiltForward : back ? keyboardTiltBack : 0.0f;
    reading.x = Engine::Mathf::MoveTowards(reading.x, x, step);
    reading.z = Engine::Mathf::MoveTowards(reading.z, z, step);
    // Comparing with exactly 0 works because MoveTowards lands on its target instead of passing
    // it. Until both axes are there the flag stays up, or the reading would stop halfway back.
    if (!held && reading.x == 0.0f && reading.z == 0.0f) keyboardTilted = false;
}

AcceleratorController::Values AcceleratorController::Read() {
    TiltWithKeyboard();
    const Engine::Vector3 a = Engine::Input::Acceleration();
    Values v;
    v.horizontal = TiltHorizontal(a.x, sensitivity);
    v.vertical = TiltVertical(a.z);
    v.brake = brakeButton && brakeButton->IsClicking();
    v.handBrake = handBrakeButton && handBrakeButton->IsClicking();
    return v;
}

}  // namespace Zorvik::Input
