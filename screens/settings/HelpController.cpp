#include "screens/settings/HelpController.h"

#include "screens/settings/SettingMenuPath.h"

namespace Zorvik::Menu {

std::string HelpController::Path() const { return std::string(MenuPath::Setting::Help); }

}  // namespace Zorvik::Menu
