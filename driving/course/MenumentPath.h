// Resource folders of the monuments and the welcome-sign materials.
#pragma once

#include <string_view>

namespace Zorvik::Core {

class MenumentPath {
public:
    MenumentPath() = delete;

    static constexpr std::string_view Main = "Monuments";  // monument templates

    class Materials {
    public:
        static constexpr std::string_view Main = "Materials/Props/Welcomes";  // welcome-sign materials
    };
};

}  // namespace Zorvik::Core
