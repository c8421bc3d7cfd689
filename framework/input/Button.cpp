#include "framework/input/Button.h"

#include "engine/core/GameObject.h"

namespace Quillfen::Input {

void Button::Awake() { buttonView = GetComponent<IButtonView>(); }

void Button::OnDestroy() {
    ButtonDown.Clear();
    ButtonUp.Clear();
    ButtonExit.Clear();
}

Engine::UI::Image* Button::InputArea() {
    if (!_inputArea) _inputArea.Reset(GetComponent<Engine::UI::Image>());
    return _inputArea.Get();
}

void Button::RefreshView() {
    if (IButtonView* view = buttonView.Get()) view->SetView(_active, _pressed);
}

void Button::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    if (!_active) return;
    _pressed = true;
    RefreshView();
    ButtonDown.Invoke();
}

void Button::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    // A press that became a drag (a list scrolled under the finger) is no click.
    if (!_active || !_pressed || eventData.dragging) return;
    _pressed = false;
    RefreshView();
    ButtonUp.Invoke();
}

void Button::OnPointerExit(Engine::UI::PointerEventData& /*eventData*/) {
    if (!_active) return;
    _pressed = false;
    RefreshView();
    ButtonExit.Invoke();
}

void Button::EnableInput() {
    _active = true;
    if (auto* area = InputArea()) area->raycastTarget = true;
    RefreshView();
}

void Button::DisableInput() {
    // A held button that is switched off lets go: its release would never come.
    _pressed = false;
    _active = false;
    if (auto* area = InputArea()) area->raycastTarget = false;
    RefreshView();
}

void Button::OnDisable() {
    if (!_pressed) return;
    _pressed = false;
    RefreshView();
}

void Button::Show() { gameObject().SetActive(true); }

void Button::Hide() { gameObject().SetActive(false); }

}  // namespace Quillfen::Input
