// Checks the registration form as the player types: the proceed button is enabled only while every
// field is valid, and a field's message shows for a while when its editing ends invalid or when
// proceed is pressed with the form incomplete.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/utility/InterfaceRef.h"
#include "screens/profile/IRegistrationForm.h"

namespace Zorvik::Menu {

class RegistrationChecker : public Engine::Behaviour {
public:
    static constexpr float kEndEditMessageSeconds = 5.0f;  // a field's own message stays this long (game time)
    static constexpr float kProceedMessageSeconds = 2.0f;  // the message of a refused proceed

    std::vector<Quillfen::Utility::InterfaceRef<IRegistrationForm>> registrationFormsList;  // in scene order
    Engine::Ref<Quillfen::Input::Button> proceedBtn;                // enabled only while the whole form is valid
    Engine::Ref<Engine::UI::Text> debuggerText;                     // the message label
    Quillfen::Utility::InterfaceRef<IRegistrationForm> failedForm;  // the first invalid field of the last check

    void OnValueChanged();
    void DisplayMessage(IRegistrationForm& form);
    bool IsAllRegistrationFromValid();
    void DisableDebugger();
    void DisableDebuggerWithDelay(float delay);
    // The proceed button's release: shows the first invalid field's message when the form is incomplete.
    void OnProceed();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowMessage(const std::string& text, float seconds);
    Engine::Task<void> HideAfter(float seconds);
};

}  // namespace Zorvik::Menu
