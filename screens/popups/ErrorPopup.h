// The "error" popup: shows a failure text and answers 1 (try again) from its OK button, -1 when it
// closes in any other way. Made fresh at every show and destroyed when popped.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/menu/PopupController.h"

namespace Zorvik::Menu::Login {

class ErrorPopup : public Quillfen::Menu::PopupController {
public:
    static constexpr std::string_view kPath = "error";
    // The raw key the facade reports for a server that gave no usable answer, and what the player
    // reads in its place.
    static constexpr std::string_view kNetworkUnstableKey = "error_networkunstable";
    static constexpr std::string_view kNetworkUnstableText =
        "Koneksi ke server tidak stabil. Periksa jaringan internet Anda, lalu coba lagi.";

    Engine::Ref<Quillfen::Input::Button> closeButton;  // answers -1
    Engine::Ref<Quillfen::Input::Button> okButton;     // answers 1
    Engine::Ref<Engine::UI::Text> message;             // the error text

    std::string Path() const override { return std::string(kPath); }
    int Priority() const override;

    // OK button: answer 1.
    void Continue();
    // Close button: the answer stays -1.
    void Dismiss();

    // What the label shows for a text: key-like texts the player cannot read get a sentence.
    static std::string DisplayText(std::string_view text);

protected:
    void OnAwake() override;
    // data[0] is the text shown.
    void OnShow(const Quillfen::Menu::MenuData& data) override;
};

}  // namespace Zorvik::Menu::Login
