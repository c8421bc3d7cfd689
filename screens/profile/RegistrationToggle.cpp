/*
 * Reports a check box to the form's checker; one click raises both events, since a toggle has no
 * separate end of editing.
 */
#include "screens/profile/RegistrationToggle.h"

#include "engine/core/GameObject.h"

namespace Zorvik::Menu {

bool RegistrationToggle::isValid() const {
    const Engine::UI::Toggle* box = toggle.Get();
    // A missing check box counts as not accepted.
    return box && box->IsOn();
}

void RegistrationToggle::OnEnable() {
    toggle = GetComponent<Engine::UI::Toggle>();
    if (Engine::UI::Toggle* box = toggle.Get()) {
        connection = box->onValueChanged.Subscribe(*this, [this](bool) {
            changedValue.Invoke();
            endEdit.Invoke();
        });
    }
}

// Pairs with the subscription in OnEnable, which would otherwise be doubled by the next enable.
void RegistrationToggle::OnDisable() { connection.Disconnect(); }

void RegistrationToggle::OnDestroy() {
    changedValue.Clear();
    endEdit.Clear();
}

}  // namespace Zorvik::Menu
