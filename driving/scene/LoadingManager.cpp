/*
 * Runs one scene load at a time behind a loading screen that outlives scene changes. Load starts
 * the asynchronous load and a routine that redraws the progress each frame; once the load is done,
 * the routine hides the screen and runs the completion action. sceneActive is the state they
 * share: while it is set, further requests are dropped.
 */
#include "driving/scene/LoadingManager.h"

#include <cmath>

#include "driving/scene/SceneList.h"
#include "engine/core/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/menu/MenuManager.h"
#include "framework/utility/ResourceManager.h"

namespace Zorvik {

using Quillfen::Utility::ResourceManager;

LoadingManager* LoadingManager::Instance() {
    if (LoadingManager* live = instance.Get()) return live;
    const auto screenTemplate = ResourceManager::Load<Engine::ObjectTemplate>(ResourceManager::AssetSource::Resource,
                                                                              TemplateFolder, TemplateName);
    if (!screenTemplate) return nullptr;
    // Awake records the new object as the instance, so later calls take the early return above.
    return Engine::Instantiate(*screenTemplate).GetComponentInChildren<LoadingManager>(true);
}

void LoadingManager::Awake() {
    instance = this;
    Engine::Runtime::Current().Scenes().DontDestroyOnLoad(gameObject());
    if (auto* screen = loadingScreen.Get()) screen->SetActive(false);
}

void LoadingManager::OnDestroy() {
    // Cleared only by the object it names; destroying a duplicate leaves the recorded one in
    // place.
    if (instance == this) instance.Reset();
}

void LoadingManager::LoadGame() { Load(SceneList::Game, {}); }

void LoadingManager::LoadMainMenu(DoneAction onDoneAction) { Load(SceneList::MainMenu, std::move(onDoneAction)); }

void LoadingManager::LoadStageMenu() {
    // Passed as the completion action, so the menu is asked for only after the lobby has loaded,
    // and not at all if that load failed.
    LoadMainMenu([] { Quillfen::Menu::MenuManager::Show("stageselect"); });
}

void LoadingManager::Load(std::string_view sceneName, DoneAction onDoneAction) {
    // A second request while a load runs would start a second load and a second completion
    // action over the first; only the first counts.
    if (sceneActive) {
        Engine::Log::Warning("A scene is already loading; " + std::string(sceneName) + " ignored");
        return;
    }
    if (auto* screen = loadingScreen.Get()) screen->SetActive(true);
    // Set before the routine starts, because its loop ends at once when sceneActive is empty.
    sceneActive = Engine::Runtime::Current().Scenes().LoadSceneAsync(std::string(sceneName));
    activeScenes.emplace_back(sceneName);
    StartRoutine(GetSceneProgress(std::move(onDoneAction)));
}

Engine::Routine LoadingManager::GetSceneProgress(DoneAction onDoneAction) {
    while (sceneActive) {
        if (sceneActive->isDone) {
            // A scene that could not be loaded is not loaded: its completion action (a menu of
            // that scene) must not run over the scene still shown.
            const bool loaded = !sceneActive->failed;
            // Cleared before the action runs, so that the action may start another load without
            // Load ignoring it. The failed flag is copied first, since this reset may free the
            // object holding it.
            sceneActive.reset();
            if (auto* screen = loadingScreen.Get()) screen->SetActive(false);
            if (loaded && onDoneAction) onDoneAction();
            co_return;
        }
        progress = sceneActive->progress;
        SetLoadingBar();
        co_await Engine::NextFrame();
    }
}

Engine::Routine LoadingManager::GetSceneProgressMockup() {
    // Counted from startup, not from this call: started at 4 s, the routine runs for 6 s and adds
    // about 0.6.
    while (Engine::Time::RealtimeSinceStartup() < 10.0) {
        progress += Engine::Time::DeltaTime() * 0.1f;
        SetLoadingBar();
        co_await Engine::NextFrame();
    }
}

std::string LoadingManager::PercentText(float value) {
    // The fraction is dropped, not rounded: 0.999 shows as 99%.
    return std::to_string(static_cast<int>(std::floor(value * 100.0f))) + "%";
}

void LoadingManager::SetLoadingBar() {
    if (auto* label = progressNumTxt.Get()) label->SetText(PercentText(progress));
    if (auto* bar = progressBar.Get()) bar->fillAmount = progress;
    if (auto* spinner = progressCircle.Get()) {
        // Scaled by frame time, so the turn per second does not depend on the frame rate.
        spinner->transform().Rotate({0.0f, 0.0f, -spinnerSpeed * Engine::Time::DeltaTime()});
    }
}

}  // namespace Zorvik
