/*
 * Replaces the image's whole colour, alpha included; inactive outranks pressed, and a missing
 * image is skipped.
 */
#include "framework/input/ButtonViewAlpha.h"

namespace Quillfen::Input {

void ButtonViewAlpha::SetView(bool active, bool pressed) {
    Engine::UI::Image* target = image.Get();
    if (!target) return;
    target->color = !active ? disabledColor : pressed ? pressedColor : normalColor;
}

}  // namespace Quillfen::Input
