/*
 * Picks one sprite from the two state flags; inactive outranks pressed, and without an image
 * nothing changes.
 */
#include "framework/input/ButtonView.h"

namespace Quillfen::Input {

void ButtonView::SetView(bool active, bool pressed) {
    Engine::UI::Image* target = image.Get();
    if (!target) return;
    if (!active) {
        target->SetSprite(disabledSprite ? disabledSprite : normalSprite);
    } else {
        target->SetSprite(pressed ? pressedSprite : normalSprite);
    }
}

}  // namespace Quillfen::Input
