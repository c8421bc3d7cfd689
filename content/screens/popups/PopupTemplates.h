// The popups' templates, found by the menu framework from their paths: "menu/errorPopup",
// "menu/confirmationPopup", "menu/login/termsandconditionsnoticePopup" and
// "menu/login/termsandconditionsPopup". Each is a canvas over the scene's screens with a dimmed
// full-screen blocker, so nothing beneath takes touches while it shows.
#pragma once

#include "engine/core/ObjectTemplate.h"
#include "framework/menu/MenuManager.h"

namespace Engine {
class ResourceRegistry;
}

namespace Zorvik::Content {

class PopupTemplates {
public:
    PopupTemplates() = delete;

    static constexpr int sortingOrder = Quillfen::Menu::MenuManager::kPopupSortingOrder;  // over the screens

    static Engine::ObjectTemplate Error();
    static Engine::ObjectTemplate Confirmation();
    static Engine::ObjectTemplate TermsNotice();
    static Engine::ObjectTemplate Terms();
    static void Register(Engine::ResourceRegistry& resources);
};

}  // namespace Zorvik::Content
