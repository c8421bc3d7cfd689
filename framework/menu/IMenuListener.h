// A registered widget that is also told each menu path that closes.
#pragma once

#include <string>

namespace Quillfen::Menu {

class IMenuListener {
public:
    virtual ~IMenuListener() = default;
    virtual void OnMenuClosed(const std::string& path) = 0;
};

}  // namespace Quillfen::Menu
