#include "screens/settings/SettingController.h"

#include "framework/menu/MenuPath.h"
#include "screens/settings/SettingMenuPath.h"

namespace Zorvik::Menu {

std::string SettingController::Path() const { return std::string(MenuPath::Setting::Main); }

std::string SettingController::DefaultTab() const {
    return std::string(Quillfen::Menu::MenuPath::Last(MenuPath::Setting::Sound));
}

}  // namespace Zorvik::Menu
