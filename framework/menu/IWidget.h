// A scene component told the current menu path (the empty path: no menu open).
#pragma once

#include <string>

namespace Quillfen::Menu {

class IWidget {
public:
    virtual ~IWidget() = default;
    virtual void OnMenuChanged(const std::string& path) = 0;
};

}  // namespace Quillfen::Menu
