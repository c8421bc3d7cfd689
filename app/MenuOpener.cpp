/*
 * Polls once per frame and takes at most one step towards the requested menu: a press on the
 * result screen, a press on the sign-in screen, or opening the path. Each update reads the current
 * scene and menu manager afresh, so the only progress kept is when the scene was first seen and
 * whether the work is done.
 */
#include "app/MenuOpener.h"

#include "driving/scene/SceneList.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/input/ToggleButton.h"
#include "framework/menu/MenuManager.h"
#include "localdata/GameMode.h"
#include "screens/game/ResultUIManager.h"
#include "screens/lobby/StageSelectController.h"
#include "screens/login/LoginController.h"

namespace Zorvik::App {

void MenuOpener::Update() {
    if (opened) return;
    Engine::Runtime& runtime = Engine::Runtime::Current();
    const std::string& scene = runtime.Scenes().ActiveScene().Name();
    const double now = runtime.Time().realtimeSinceStartup;
    if (scene != sceneSeen) {
        sceneSeen = scene;
        sceneSince = now;
    }
    // This branch returns in either case, so with this path nothing signs in and no settling time
    // applies; it tries again each frame until the button is active.
    if (path == "postresult") {
        // The result's "Lanjut", pressed once the run is posted, as a player would.
        auto* result = Menu::ResultUIManager::Instance();
        auto* next = result ? result->nextBtn.Get() : nullptr;
        if (next && next->Active() && next->gameObject().ActiveInHierarchy()) {
            opened = true;
            result->OnNextButtonPressed();
        }
        return;
    }
    auto* menus = Quillfen::Menu::MenuManager::Instance();
    if (auto* login = dynamic_cast<Menu::Login::LoginController*>(menus)) {
        // While either is under way no button is pressed a second time.
        if (login->IsSigningIn() || login->IsStarting()) return;
        Engine::GameObject* welcome = login->welcomeCanvas.Get();
        Engine::GameObject* buttons = login->loginCanvas.Get();
        if (welcome && welcome->ActiveInHierarchy()) {
            if (path == "welcome") return;  // stays on the greeting
            login->OnStartPressed();
        } else if (buttons && buttons->ActiveInHierarchy() && menus->PopupCount() == 0) {
            if (auto* terms = login->termsAndConditionsToggle.Get(); terms && !terms->Value) terms->SetValue(true);
            login->OnGooglePlayLoginPressed();
        }
        return;
    }
    // Counted in real time: a scene first seen at 12.0 s gets its menu on the first update from
    // 13.0 s on.
    if (!menus || scene == SceneList::StartScene || now - sceneSince < kSettleSeconds) return;
    // Set before the path is looked at, so an empty path ends the polling too.
    opened = true;
    if (path.empty()) return;
    Engine::Log::Info("Opening the menu " + path);
    if (path == "stageoverview" && stage > 0) {
        // As stage select picks a stage: stored, then the overview in quick mode.
        Quillfen::Menu::MenuManager::Show("stageselect");
        // If the cast gives null, control falls through to the plain Show(path) at the end.
        if (auto* select = dynamic_cast<Menu::StageSelectController*>(menus->FindMenu("stageselect"))) {
            select->OnButtonPressed(std::to_string(stage));
            return;
        }
    }
    if (path == "competition") {
        // The home screen's "KOMPETISI": the overview in competition mode.
        Quillfen::Menu::MenuManager::Show("stageoverview", {GameMode::Competition});
        return;
    }
    Quillfen::Menu::MenuManager::Show(path);
}

}  // namespace Zorvik::App
