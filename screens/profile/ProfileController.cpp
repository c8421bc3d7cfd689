/*
 * Opens the profile menu on its overview tab, named by the last part of the path: "overview" from
 * "profile/overview".
 */
#include "screens/profile/ProfileController.h"

#include "framework/menu/MenuPath.h"
#include "screens/profile/ProfileMenuPath.h"

namespace Zorvik::Menu {

std::string ProfileController::Path() const { return std::string(MenuPath::Profile::Main); }

std::string ProfileController::DefaultTab() const {
    return std::string(Quillfen::Menu::MenuPath::Last(MenuPath::Profile::Overview));
}

}  // namespace Zorvik::Menu
