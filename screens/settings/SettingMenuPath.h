// Menu paths of the settings menus.
#pragma once

#include <string_view>

namespace Zorvik::Menu::MenuPath {

struct Setting {
    static constexpr std::string_view Main = "settings";
    static constexpr std::string_view Sound = "settings/sound";
    static constexpr std::string_view Controls = "settings/controls";
    static constexpr std::string_view Help = "settings/help";
    static constexpr std::string_view Game = "gamesetting";  // the driving scene's own settings menu
};

}  // namespace Zorvik::Menu::MenuPath
