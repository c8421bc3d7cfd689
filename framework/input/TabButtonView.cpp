/*
 * Selection outranks the other states, so a selected tab that is inactive still shows its selected
 * sprite.
 */
#include "framework/input/TabButtonView.h"

namespace Quillfen::Input {

void TabButtonView::SetView(bool selected, bool active, bool pressed) {
    Engine::UI::Image* target = image.Get();
    if (!target) return;
    target->SetSprite(selected ? selectedSprite : !active ? disabledSprite : pressed ? pressedSprite : normalSprite);
}

}  // namespace Quillfen::Input
