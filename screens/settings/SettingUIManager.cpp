#include "screens/settings/SettingUIManager.h"

#include "framework/menu/MenuManager.h"
#include "screens/settings/SettingMenuPath.h"

namespace Zorvik::Menu {

Engine::Ref<SettingUIManager> SettingUIManager::instance;

std::string SettingUIManager::Path() const { return std::string(MenuPath::Setting::Game); }

void SettingUIManager::OnAwake() {
    MenuController::OnAwake();
    instance.Reset(this);
}

void SettingUIManager::Start() {
    if (auto* button = backBtn.Get()) button->ButtonUp.Subscribe(*this, [] { Quillfen::Menu::MenuManager::Back(); });
}

void SettingUIManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
    MenuController::OnDestroy();
}

}  // namespace Zorvik::Menu
