/*
 * Assembles a runtime by asking it for one engine module after another, then registers the scenes
 * and hooks the scene-loaded event before the caller receives ownership.
 */
#include "app/GameStart.h"

#include "app/RunReport.h"
#include "content/scenes/GameScenes.h"
#include "driving/scene/SceneList.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UISystem.h"

namespace Zorvik::App {

std::unique_ptr<Engine::Runtime> GameStart::Build(const Engine::RuntimeOptions& options) {
    auto runtime = std::make_unique<Engine::Runtime>(options);
    runtime->Module<Engine::Platform>();
    runtime->Module<Engine::InputSystem>();
    runtime->Module<Engine::RenderModule>();
    runtime->Module<Engine::UI::UISystem>();
    runtime->Module<Engine::AudioSystem>();
    Content::GameScenes::Register(*runtime);
    // Subscribed once but run after each scene load, so every newly loaded driving scene gets its
    // own watch; other scene names are ignored.
    runtime->Scenes().sceneLoaded.Subscribe([](const std::string& name) {
        if (name == SceneList::Game) RunReport::Watch();
    });
    return runtime;
}

}  // namespace Zorvik::App
