// The full terms "login/termsandconditions": a scrolling text and a close button; always
// answers -1.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/input/Button.h"
#include "framework/menu/PopupController.h"

namespace Zorvik::Menu::Login {

class TermsAndConditionsPopup : public Quillfen::Menu::PopupController {
public:
    static constexpr std::string_view kPath = "login/termsandconditions";

    Engine::Ref<Quillfen::Input::Button> closeButton;

    std::string Path() const override { return std::string(kPath); }
    int Priority() const override;

    // Close button.
    void Dismiss();

protected:
    void OnAwake() override;
};

}  // namespace Zorvik::Menu::Login
