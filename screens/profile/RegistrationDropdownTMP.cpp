/*
 * Reports a drop-down to the form's checker; one choice raises both events, as picking an option
 * also ends the editing.
 */
#include "screens/profile/RegistrationDropdownTMP.h"

#include "engine/core/GameObject.h"

namespace Zorvik::Menu {

bool RegistrationDropdownTMP::isValid() const {
    const Engine::UI::Dropdown* choice = dropdown.Get();
    // With prohibitedValue 0, option 0 is invalid and option 1 valid. A missing drop-down is
    // invalid.
    return choice && choice->Value() != prohibitedValue;
}

void RegistrationDropdownTMP::OnEnable() {
    dropdown = GetComponent<Engine::UI::Dropdown>();
    if (Engine::UI::Dropdown* choice = dropdown.Get()) {
        connection = choice->onValueChanged.Subscribe(*this, [this](int) {
            changedValue.Invoke();
            endEdit.Invoke();
        });
    }
}

void RegistrationDropdownTMP::OnDisable() { connection.Disconnect(); }

void RegistrationDropdownTMP::OnDestroy() {
    changedValue.Clear();
    endEdit.Clear();
}

}  // namespace Zorvik::Menu
