/*
 * Passes a text field's change and end of editing on as the form's own two events, and judges the
 * current text whenever it is asked.
 */
#include "screens/profile/RegistrationInputFieldTMP.h"

#include "engine/core/GameObject.h"
#include "screens/profile/EmailAddress.h"

namespace Zorvik::Menu {

bool RegistrationInputFieldTMP::isValid() const {
    const Engine::UI::InputField* field = tMP.Get();
    if (!field) return false;
    const std::string text = field->GetText();
    if (field->contentType == Engine::UI::InputField::ContentType::EmailAddress)
        return EmailAddress::IsPlainAddress(text);
    return !text.empty();
}

void RegistrationInputFieldTMP::OnEnable() {
    tMP = GetComponent<Engine::UI::InputField>();
    Engine::UI::InputField* field = tMP.Get();
    if (!field) return;
    // Both connections are made anew on each enable and cut in OnDisable, so a field enabled twice
    // still reports each change once.
    changeConnection = field->onValueChanged.Subscribe(*this, [this](const std::string&) { changedValue.Invoke(); });
    endConnection = field->onEndEdit.Subscribe(*this, [this](const std::string&) { endEdit.Invoke(); });
}

void RegistrationInputFieldTMP::OnDisable() {
    changeConnection.Disconnect();
    endConnection.Disconnect();
}

void RegistrationInputFieldTMP::OnDestroy() {
    // The listeners are dropped only here, so they outlast a disable and hear the field again once
    // it is enabled.
    changedValue.Clear();
    endEdit.Clear();
}

}  // namespace Zorvik::Menu
