/*
 * Turns one reading of a scheme's controls into stored values and one event, and ends the scheme's
 * subscriptions on request.
 */
#include "driving/input/InputControllerBase.h"

#include <algorithm>

namespace Zorvik::Input {

void InputControllerBase::ReceiveInput() {
    const Values v = Read();
    horizontal = v.horizontal;
    vertical = v.vertical;
    brake = v.brake;
    handBrake = v.handBrake;
    // Raised after all four are stored, so a handler that asks the scheme itself sees the same
    // frame's values.
    updateInput.Invoke(horizontal, vertical, brake, handBrake);
}

void InputControllerBase::LeaveEvents() {
    for (Engine::Connection& c : joined) c.Disconnect();
    joined.clear();
}

std::size_t InputControllerBase::JoinedCount() const {
    return static_cast<std::size_t>(
        std::count_if(joined.begin(), joined.end(), [](const Engine::Connection& c) { return c.Connected(); }));
}

}  // namespace Zorvik::Input
