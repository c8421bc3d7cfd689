// Names of the game's scenes as they are registered and loaded.
#pragma once

#include <string_view>

namespace Zorvik {

class SceneList {
public:
    SceneList() = delete;

    static constexpr std::string_view StartScene = "StartScene";  // the scene the game starts with (login)
    static constexpr std::string_view MainMenu = "MainMenu";      // lobby and every menu
    static constexpr std::string_view MainScene = "Main";         // named, never loaded
    static constexpr std::string_view Game = "Game";              // the driving scene
};

}  // namespace Zorvik
