// The help page of the settings ("settings/help"): a plain page with no behaviour of its own.
#pragma once

#include <string>

#include "framework/menu/SubMenuController.h"

namespace Zorvik::Menu {

class HelpController : public Quillfen::Menu::SubMenuController {
public:
    std::string Path() const override { return "settings/help"; }
};

}  // namespace Zorvik::Menu
