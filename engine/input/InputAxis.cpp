#include "engine/input/InputAxis.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

InputAxis::InputAxis(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive)
    : negativeKey(negative),
      positiveKey(positive),
      altNegativeKey(altNegative),
      altPositiveKey(altPositive),
      name_(std::move(name)) {}

void InputAxis::Update(bool negativeHeld, bool positiveHeld, float dt) {
    raw_ = positiveHeld == negativeHeld ? 0.0f : (positiveHeld ? 1.0f : -1.0f);
    if (raw_ != 0.0f) {
        if (snap && value_ != 0.0f && (value_ > 0.0f) != (raw_ > 0.0f)) value_ = 0.0f;
        value_ = Mathf::MoveTowards(value_, raw_, sensitivity * dt);
    } else {
        value_ = Mathf::MoveTowards(value_, 0.0f, gravity * dt);
    }
    if (std::fabs(value_) < dead) value_ = 0.0f;
}

}  // namespace Engine
