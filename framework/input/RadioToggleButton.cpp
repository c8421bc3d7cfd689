/*
 * Reports clicks without changing its own value: the listening group answers through SetState,
 * which stores the state and repaints.
 */
#include "framework/input/RadioToggleButton.h"

#include "engine/core/GameObject.h"

namespace Quillfen::Input {

void RadioToggleButton::Awake() {
    buttonView = GetComponent<IToggleButtonView>();
    // Paints the value held so far, which SetState may have stored before the view was known.
    ShowValue();
}

void RadioToggleButton::OnDestroy() { RadioPressed.Clear(); }

void RadioToggleButton::ShowValue() {
    if (IToggleButtonView* view = buttonView.Get()) view->SetView(value);
}

void RadioToggleButton::SetState(bool state) {
    value = state;
    ShowValue();
}

void RadioToggleButton::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { RadioPressed.Invoke(index); }

}  // namespace Quillfen::Input
