/*
 * Switches sprite and label separately, so either one may be absent and the other still follows
 * the value.
 */
#include "framework/input/ToggleButtonViewText.h"

namespace Quillfen::Input {

void ToggleButtonViewText::SetView(bool value) {
    if (Engine::UI::Image* target = image.Get()) target->SetSprite(value ? trueSprite : falseSprite);
    if (Engine::UI::Text* text = label.Get()) text->SetText(value ? trueText : falseText);
}

}  // namespace Quillfen::Input
