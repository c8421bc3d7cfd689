// The full terms "login/termsandconditions": a scrolling text and a close button; always
// answers -1.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Promise.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/input/Button.h"
#include "framework/menu/IPopupController.h"

namespace Zorvik::Menu::Login {

class TermsAndConditionsPopup : public Engine::Behaviour, public Quillfen::Menu::IPopupController<int> {
public:
    static constexpr std::string_view kPath = "login/termsandconditions";

    Engine::Ref<Quillfen::Input::Button> closeButton;

    std::string Path() const override { return std::string(kPath); }
    int Priority() const override;
    // The data are not used.
    Engine::Task<int> Show(const Quillfen::Menu::MenuData& data) override;
    void Hide() override;
    void Unhide() override;
    void Close() override;

    // Close button.
    void Dismiss();

protected:
    void Awake() override;

private:
    Engine::Promise<int> tcs;                // the pending answer of this show
    int result = -1;                         // nothing changes it
    Engine::Ref<Engine::UI::Canvas> canvas;  // the popup's own canvas
};

}  // namespace Zorvik::Menu::Login
