// A registered widget that is also told the path of each popup that closes.
#pragma once

#include <string>

namespace Quillfen::Menu {

class IPopupListener {
public:
    virtual ~IPopupListener() = default;
    virtual void OnPopupClosed(const std::string& path) = 0;
};

}  // namespace Quillfen::Menu
