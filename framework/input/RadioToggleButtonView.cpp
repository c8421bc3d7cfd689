/*
 * Swaps between two sprites by the option's value; without an image it does nothing.
 */
#include "framework/input/RadioToggleButtonView.h"

namespace Quillfen::Input {

void RadioToggleButtonView::SetView(bool value) {
    if (Engine::UI::Image* target = image.Get()) target->SetSprite(value ? trueSprite : falseSprite);
}

}  // namespace Quillfen::Input
