// Registers the game's templates and scenes with a runtime: the sign-in scene "StartScene", the
// lobby "MainMenu" (its screens come later) and the driving scene "Game".
#pragma once

#include <string_view>

namespace Engine {
class Runtime;
}

namespace Zorvik::Content {

class GameScenes {
public:
    GameScenes() = delete;

    static void Register(Engine::Runtime& runtime);
    // Stores the preference keys of a quick-mode run of the stage (a stage id name, "STG101") so
    // that the run controller builds it. False for an unknown name.
    static bool ChooseStage(Engine::Runtime& runtime, std::string_view stageName);
};

}  // namespace Zorvik::Content
