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
    // Stores the preference keys of a run of the stage (a stage id name, "STG101") so that the
    // run controller builds it: quick mode, or competition mode for a competition track (901 to
    // 907, 1001). False for an unknown name or when the keys cannot be stored.
    static bool ChooseStage(Engine::Runtime& runtime, std::string_view stageName);
};

}  // namespace Zorvik::Content
