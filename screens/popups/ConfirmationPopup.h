// The "confirmation" popup: a yes/no question whose message and two captions come with the show
// data; answers 1 from the confirm button and -1 when it closes in any other way.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/menu/PopupController.h"

namespace Zorvik::Menu {

class ConfirmationPopup : public Quillfen::Menu::PopupController {
public:
    static constexpr std::string_view kPath = "confirmation";

    int priority = 0;                                    // template value; the popup reports QuitGame
    Engine::Ref<Engine::UI::Text> message;               // the question (data[0])
    Engine::Ref<Quillfen::Input::Button> confirmButton;  // answers 1
    Engine::Ref<Quillfen::Input::Button> cancelButton;   // answers -1
    Engine::Ref<Engine::UI::Text> confirmText;           // confirm caption (data[1])
    Engine::Ref<Engine::UI::Text> cancelText;            // cancel caption (data[2])

    std::string Path() const override { return std::string(kPath); }
    int Priority() const override;

    // Confirm button: answer 1.
    void Continue();

protected:
    void OnAwake() override;
    void OnShow(const Quillfen::Menu::MenuData& data) override;

private:
    // Cancel button: the answer stays -1.
    void Cancel();
};

}  // namespace Zorvik::Menu
