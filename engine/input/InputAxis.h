// A virtual axis from two pairs of keys, ramped like the classic input manager (rise at
// `sensitivity`, fall at `gravity` units per second, snap through zero on reversal).
#pragma once

#include <string>

#include "engine/input/KeyCode.h"

namespace Engine {

class InputAxis {
public:
    InputAxis(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive);

    const std::string& Name() const { return name_; }
    float Value() const { return value_; }
    // -1, 0 or +1: the direction the keys ask for, without ramping.
    float RawValue() const { return raw_; }

    // One frame of dt real seconds with the keys' held state.
    void Update(bool negativeHeld, bool positiveHeld, float dt);
    void Reset() {
        value_ = 0.0f;
        raw_ = 0.0f;
    }

    KeyCode negativeKey;       // e.g. LeftArrow
    KeyCode positiveKey;       // e.g. RightArrow
    KeyCode altNegativeKey;    // e.g. A
    KeyCode altPositiveKey;    // e.g. D
    float gravity = 3.0f;      // fall back toward 0 (units/s)
    float sensitivity = 3.0f;  // rise toward the target (units/s)
    float dead = 0.001f;       // values smaller than this read as 0
    bool snap = true;          // jump to 0 first when the opposite direction is pressed

private:
    std::string name_;
    float value_ = 0.0f;  // -1..1
    float raw_ = 0.0f;    // -1, 0, 1
};

}  // namespace Engine
