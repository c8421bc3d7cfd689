/*
 * Pointer events set the held flag and pass the matching look to a view, if there is one; the flag
 * works without it.
 */
#include "driving/controls/ControlButton.h"

#include "engine/core/GameObject.h"

namespace Zorvik::Input {

void ControlButton::Awake() { buttonView = GetComponent<Quillfen::Input::IButtonView>(); }

void ControlButton::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    isClicking = true;
    if (auto* view = buttonView.Get()) view->SetView(true, true);
}

void ControlButton::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) {
    isClicking = false;
    if (auto* view = buttonView.Get()) view->SetView(false, false);
}

void ControlButton::OnDisable() {
    // A button that is not held keeps its current look when it is disabled.
    if (!isClicking) return;
    isClicking = false;
    if (auto* view = buttonView.Get()) view->SetView(false, false);
}

}  // namespace Zorvik::Input
