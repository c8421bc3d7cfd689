// The terms notice "login/termsandconditionsnotice": asks the player to accept the terms before a
// sign-in; answers 1 from the enter button, -1 when it closes in any other way. Either terms
// button opens the full terms over it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/input/Button.h"
#include "framework/menu/PopupController.h"

namespace Zorvik::Menu::Login {

class TermsAndConditionsNoticePopup : public Quillfen::Menu::PopupController {
public:
    static constexpr std::string_view kPath = "login/termsandconditionsnotice";

    Engine::Ref<Quillfen::Input::Button> closeButton;               // answers -1
    Engine::Ref<Quillfen::Input::Button> termsAndConditionButton;   // opens the full terms
    Engine::Ref<Quillfen::Input::Button> termsAndConditionButton2;  // opens the full terms
    Engine::Ref<Quillfen::Input::Button> enterButton;               // answers 1

    std::string Path() const override { return std::string(kPath); }
    int Priority() const override;

    // Enter button: answer 1.
    void Continue();
    // Close button: the answer stays -1.
    void Dismiss();
    // Either terms button: the full terms over the notice, which stays open underneath.
    void OpenTnc();

protected:
    void OnAwake() override;
};

}  // namespace Zorvik::Menu::Login
