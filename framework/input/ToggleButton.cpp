/*
 * Flips its value as soon as a pointer goes down, without waiting for a release. Presses and
 * SetValue both store, announce, then repaint, and setting the same value announces it again.
 */
#include "framework/input/ToggleButton.h"

#include "engine/core/GameObject.h"

namespace Quillfen::Input {

void ToggleButton::Awake() {
    buttonView = GetComponent<IToggleButtonView>();
    ShowValue();
}

void ToggleButton::OnDestroy() { ValueChanged.Clear(); }

void ToggleButton::ShowValue() {
    if (IToggleButtonView* view = buttonView.Get()) view->SetView(Value);
}

void ToggleButton::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    Value = !Value;
    ValueChanged.Invoke(Value);
    ShowValue();
}

void ToggleButton::SetValue(bool value) {
    Value = value;
    ValueChanged.Invoke(Value);
    ShowValue();
}

}  // namespace Quillfen::Input
