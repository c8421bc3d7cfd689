/*
 * Filters pointer events by the tab's flags and passes on those that count, with the path. Each
 * flag has a setter that also repaints the view. A release only raises ButtonUp; selecting the tab
 * is left to whoever calls SetSelected.
 */
#include "framework/input/TabButton.h"

#include "engine/core/GameObject.h"

namespace Quillfen::Input {

void TabButton::Awake() {
    inputArea.Reset(GetComponent<Engine::UI::Image>());
    buttonView = GetComponent<ITabButtonView>();
}

void TabButton::OnDestroy() {
    ButtonDown.Clear();
    ButtonUp.Clear();
    ButtonExit.Clear();
}

void TabButton::RefreshView() {
    if (ITabButtonView* view = buttonView.Get()) view->SetView(_selected, _active, _pressed);
}

void TabButton::SetActive(bool active) {
    _active = active;
    RefreshView();
    if (auto* area = inputArea.Get()) area->raycastTarget = active;
}

void TabButton::SetPressed(bool pressed) {
    _pressed = pressed;
    RefreshView();
}

void TabButton::SetSelected(bool selected) {
    _selected = selected;
    // The hook already sees the new selection, and the repaint after it also shows any flag the
    // hook changed.
    OnSelectedChanged(selected);
    RefreshView();
}

void TabButton::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    if (!_active || _selected) return;
    SetPressed(true);
    ButtonDown.Invoke(path);
}

void TabButton::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    if (!_active || !_pressed || eventData.dragging) return;
    // The flag falls before the event goes out, so listeners find the tab already released.
    SetPressed(false);
    ButtonUp.Invoke(path);
}

void TabButton::OnPointerExit(Engine::UI::PointerEventData& /*eventData*/) {
    if (!_active) return;
    SetPressed(false);
    ButtonExit.Invoke(path);
}

}  // namespace Quillfen::Input
