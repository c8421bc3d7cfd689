// The lobby's settings menu: a tabbed menu over the sound, controls and help pages.
#pragma once

#include <string>

#include "framework/menu/TabbedMenuController.h"

namespace Zorvik::Menu {

class SettingController : public Quillfen::Menu::TabbedMenuController {
public:
    std::string Path() const override;
    std::string DefaultTab() const override;  // "sound"
};

}  // namespace Zorvik::Menu
