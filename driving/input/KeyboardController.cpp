/*
 * Polls two named axes and two held keys afresh on each call, keeping no state of its own between
 * frames.
 */
#include "driving/input/KeyboardController.h"

#include "engine/input/Input.h"

namespace Zorvik::Input {

KeyboardController::Values KeyboardController::Read() {
    Values v;
    v.vertical = Engine::Input::GetAxis("Vertical");
    v.horizontal = Engine::Input::GetAxis("Horizontal");
    v.brake = Engine::Input::GetKey(brakeKey);
    v.handBrake = Engine::Input::GetKey(handBrakeKey);
    return v;
}

}  // namespace Zorvik::Input
