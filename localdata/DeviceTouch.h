// Whether the device has a touch screen, which picks the control scheme of fresh default
// settings: the keyboard without one, the on-screen pad with one.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::LocalData {

class DeviceTouch {
public:
    // The override when set, else whether /proc/bus/input/devices lists a touch screen.
    static bool HasTouchScreen();
    // Test hook: pretend the device has (or has not) a touch screen; nullopt reads the machine again.
    static void SetOverride(std::optional<bool> present);

    // Whether a /proc/bus/input/devices text lists a touch screen: a device that reports absolute
    // positions straight on its display (the direct input property), as touch screens do and
    // touch pads and mice do not.
    static bool ParseInputDevices(const std::string& text);
};

}  // namespace Zorvik::LocalData
