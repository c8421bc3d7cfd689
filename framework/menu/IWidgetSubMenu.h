// Role of a widget that behaves as a small page of its own; declared for screens.
#pragma once

#include <string>

#include "framework/menu/MenuData.h"

namespace Quillfen::Menu {

class IWidgetSubMenu {
public:
    virtual ~IWidgetSubMenu() = default;
    virtual std::string Path() const = 0;
    virtual void Show(const std::string& path, const MenuData& data) = 0;
    virtual void Close(const std::string& path) = 0;
    virtual void MenuChanged(const std::string& path) = 0;
};

}  // namespace Quillfen::Menu
