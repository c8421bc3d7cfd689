/*
 * Forwards clicks to Clicked while the flag is set, and stays clickable afterwards.
 */
#include "driving/controls/UIButton.h"

namespace Zorvik::Input {

void UIButton::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Clicking(); }

void UIButton::Clicking() {
    if (isClickable) Clicked.Invoke();
}

}  // namespace Zorvik::Input
