// The persistent loading screen: loads the lobby or the driving scene asynchronously in single
// mode and shows the progress as "{0}%", a bar and a spinner. Created on first use from the
// template "Prefabs/LoadingManager" and kept across scene loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Zorvik {

class LoadingManager : public Engine::Behaviour {
public:
    using DoneAction = std::function<void()>;

    static constexpr std::string_view TemplateFolder = "Prefabs";
    static constexpr std::string_view TemplateName = "LoadingManager";
    static constexpr float spinnerSpeed = 50.0f;  // spinner turn, clockwise (degrees/s)

    // The loading screen; created from its template when none exists (null when the template is
    // missing).
    static LoadingManager* Instance();

    // Loads "Game".
    void LoadGame();
    // Loads "MainMenu" and runs onDoneAction (may be empty) once it is loaded.
    void LoadMainMenu(DoneAction onDoneAction);
    // The lobby, then the stage selection on top of its root.
    void LoadStageMenu();
    // The label, bar and spinner from progress.
    void SetLoadingBar();
    // The progress routine of the running load; ends once the load is done.
    Engine::Routine GetSceneProgress(DoneAction onDoneAction);
    // Fills the bar over the first 10 s of real time (no caller).
    Engine::Routine GetSceneProgressMockup();

    // True while a load runs.
    bool IsLoading() const { return sceneActive != nullptr; }
    float Progress() const { return progress; }
    const std::vector<std::string>& ActiveScenes() const { return activeScenes; }
    // The percentage text of a progress value: floor(progress x 100) and "%".
    static std::string PercentText(float progress);

    // Template settings.
    Engine::Ref<Engine::UI::Text> progressNumTxt;           // percentage label
    Engine::Ref<Engine::UI::RectTransform> progressCircle;  // spinner
    Engine::Ref<Engine::UI::Image> progressBar;             // fill amount shows the progress
    Engine::Ref<Engine::GameObject> loadingScreen;          // shown while a scene loads

    inline static std::string targetMenuPath;  // not read

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Load(std::string_view sceneName, DoneAction onDoneAction);

    float progress = 0.0f;                           // 0..1
    std::vector<std::string> activeScenes;           // every scene name loaded, never cleared
    std::shared_ptr<Engine::SceneLoad> sceneActive;  // the running load, or none

    inline static Engine::Ref<LoadingManager> instance;
};

}  // namespace Zorvik
