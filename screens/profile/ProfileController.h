// The lobby's profile: a tabbed menu over the overview and the two race histories.
#pragma once

#include <string>

#include "framework/menu/TabbedMenuController.h"

namespace Zorvik::Menu {

class ProfileController : public Quillfen::Menu::TabbedMenuController {
public:
    std::string Path() const override;
    std::string DefaultTab() const override;  // "overview"
};

}  // namespace Zorvik::Menu
