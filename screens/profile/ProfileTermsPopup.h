// The terms as the registration form shows them ("profile/termsandconditions"): a scrolling text
// and a close button; always answers -1.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/input/Button.h"
#include "framework/menu/PopupController.h"

namespace Zorvik::Menu {

class ProfileTermsPopup : public Quillfen::Menu::PopupController {
public:
    std::string Path() const override;
    int Priority() const override;

    Engine::Ref<Quillfen::Input::Button> closeButton;

protected:
    void OnAwake() override;
};

}  // namespace Zorvik::Menu
