// The help page of the settings: a plain page with the controls explained.
#pragma once

#include <string>

#include "framework/menu/SubMenuController.h"

namespace Zorvik::Menu {

class HelpController : public Quillfen::Menu::SubMenuController {
public:
    std::string Path() const override;
};

}  // namespace Zorvik::Menu
