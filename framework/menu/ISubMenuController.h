// A page inside a menu; told before its owning menu starts to hide or close it.
#pragma once

#include <string>

#include "framework/menu/IMenuController.h"

namespace Quillfen::Menu {

class ISubMenuController : public IMenuController {
public:
    virtual void Hiding(const std::string& path) = 0;
    virtual void Closing(const std::string& path) = 0;
};

}  // namespace Quillfen::Menu
