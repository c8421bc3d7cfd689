// The driving scene's screens: the in-game menu manager, the play-time updater, the heads-up
// display and the start lights built into the scene, and the templates of the menus "pause",
// "result" and "postresult" (under "menu/<root>/<root>Canvas"). Layout values live here.
#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector2.h"

namespace Engine {
class ResourceRegistry;
}

namespace Zorvik::Content {

class GameScreens {
public:
    GameScreens() = delete;

    static constexpr int hudSortingOrder = 20;  // above the on-screen controls (10)
    static constexpr int lightsSortingOrder = 21;
    static constexpr int menuSortingOrder = 40;
    static constexpr int lightCount = 3;
    // The needle: angle at speed 0 and its sweep to top speed (degrees, counter-clockwise positive).
    static constexpr float needleAtZero = 120.0f;
    static constexpr float needleSweep = 240.0f;
    // The start lights' panel at rest, above the top edge (canvas units from the top centre).
    static constexpr Engine::Vector2 lightsRestPosition{0.0f, 220.0f};

    // Adds the manager, the play-time updater, the HUD and the start lights to the scene being built.
    static void Build();
    static void Register(Engine::ResourceRegistry& resources);

    static Engine::ObjectTemplate PauseMenu();
    static Engine::ObjectTemplate ResultMenu();
    static Engine::ObjectTemplate PostResultMenu();
};

}  // namespace Zorvik::Content
