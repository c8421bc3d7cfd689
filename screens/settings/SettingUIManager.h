// The driving scene's settings menu ("gamesetting"), opened from the heads-up display: the camera
// view and control scheme choices, and a back button.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuController.h"

namespace Zorvik::Menu {

class SettingUIManager : public Quillfen::Menu::MenuController {
public:
    // The menu of the current driving scene, once it woke; null otherwise.
    static SettingUIManager* Instance() { return instance.Get(); }

    std::string Path() const override;

    Engine::Ref<Quillfen::Input::Button> backBtn;  // goes back one menu

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Engine::Ref<SettingUIManager> instance;  // the current driving scene's menu
};

}  // namespace Zorvik::Menu
