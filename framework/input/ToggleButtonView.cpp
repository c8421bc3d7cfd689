/*
 * Shows the sprite that matches the value; without a live image, nothing happens.
 */
#include "framework/input/ToggleButtonView.h"

namespace Quillfen::Input {

void ToggleButtonView::SetView(bool value) {
    if (Engine::UI::Image* target = image.Get()) target->SetSprite(value ? trueSprite : falseSprite);
}

}  // namespace Quillfen::Input
