/*
 * Pointer clicks and direct calls share Clicking, and SetToggle changes flag and visibility
 * together.
 */
#include "driving/controls/ToggleButton.h"

#include "engine/core/GameObject.h"

namespace Zorvik::Input {

void ToggleButton::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Clicking(); }

void ToggleButton::Clicking() {
    if (!isClickable) return;
    Clicked.Invoke();
    // Runs after the listeners, so it overrides a SetToggle(true) made by one.
    SetToggle(false);
}

void ToggleButton::SetToggle(bool active) {
    isClickable = active;
    gameObject().SetActive(active);
}

}  // namespace Zorvik::Input
