// A menu that owns the paths of one root segment; the manager drives it per stack entry.
#pragma once

#include <string>

#include "framework/menu/MenuData.h"

namespace Quillfen::Menu {

class IMenuController {
public:
    virtual ~IMenuController() = default;

    virtual std::string Path() const = 0;
    virtual bool HidePreviousMenu() const = 0;
    // path is the full path of the stack entry concerned.
    virtual void Show(const std::string& path, const MenuData& data) = 0;
    virtual void Disable(const std::string& path) = 0;
    virtual void Enable(const std::string& path) = 0;
    virtual void Hide(const std::string& path) = 0;
    virtual void Unhide(const std::string& path) = 0;
    virtual void Close(const std::string& path) = 0;
};

}  // namespace Quillfen::Menu
