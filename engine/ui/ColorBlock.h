// Tints of a selectable's target graphic in each state.
#pragma once

#include "engine/math/Color.h"

namespace Engine::UI {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);  // pointer over it
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color selectedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);  // keyboard focus
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    float colorMultiplier = 1.0f;  // brightens (1..5)
};

}  // namespace Engine::UI
