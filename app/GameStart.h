// The game's runtime as the executable starts it: the window (or headless), input, rendering, the
// UI and audio modules in that order, the game's scenes registered, and the run report watching
// every run of the driving scene. The whole-game tests start the game through it too.
#pragma once

#include <memory>

#include "engine/core/Runtime.h"

namespace Zorvik::App {

class GameStart {
public:
    GameStart() = delete;

    // A runtime ready for its first scene to be loaded.
    static std::unique_ptr<Engine::Runtime> Build(const Engine::RuntimeOptions& options);
};

}  // namespace Zorvik::App
