// Static view of the current runtime's input system, for game code that reads input the way the
// classic engine API does (Input::GetKeyDown(KeyCode::Z), Input::GetAxis("Horizontal")).
#pragma once

#include <string_view>

#include "engine/input/InputSystem.h"

namespace Engine {

class Input {
public:
    static InputSystem& System() { return Runtime::Current().Module<InputSystem>(); }

    static bool GetKey(KeyCode key) { return System().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return System().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return System().GetKeyUp(key); }
    static bool AnyKey() { return System().AnyKey(); }
    static bool AnyKeyDown() { return System().AnyKeyDown(); }
    static bool BackPressed() { return System().BackPressed(); }
    static float GetAxis(std::string_view name) { return System().GetAxis(name); }
    static float GetAxisRaw(std::string_view name) { return System().GetAxisRaw(name); }
    static bool GetMouseButton(int button) { return System().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return System().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return System().GetMouseButtonUp(button); }
    static Vector2 MousePosition() { return System().MousePosition(); }
    static int TouchCount() { return System().TouchCount(); }
    static const PointerState& GetTouch(int index) { return System().GetTouch(index); }
    static const std::string& InputString() { return System().InputString(); }
    static Vector3 Acceleration() { return System().Acceleration(); }
    static bool GyroscopeSupported() { return System().GyroscopeSupported(); }
};

}  // namespace Engine
