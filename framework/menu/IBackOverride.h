// A menu or popup that handles the back action itself (popups get the empty path).
#pragma once

#include <string>

namespace Quillfen::Menu {

class IBackOverride {
public:
    virtual ~IBackOverride() = default;
    virtual void Back(const std::string& path) = 0;
};

}  // namespace Quillfen::Menu
