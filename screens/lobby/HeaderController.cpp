/*
 * Switches the lobby header between two layouts as the menu path changes, and turns its button
 * presses into menu requests. OnMenuChanged starts the touch pause, then picks the root layout for
 * an empty path and the titled one for any other. The button handlers leave the layout alone and
 * only call the menu manager.
 */
#include "screens/lobby/HeaderController.h"

#include "engine/core/Awaitables.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "framework/menu/MenuManager.h"
#include "localdata/PersistentLocalData.h"
#include "services/localdata/ServicePersistentLocalData.h"

namespace Zorvik::Menu {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// Switches just the canvas component and does nothing if the object has none; the presets pair it
// with SetShown, which switches the whole object.
void SetCanvas(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (auto* o = object.Get()) {
        if (auto* c = o->GetComponent<Engine::UI::Canvas>()) c->SetEnabled(on);
    }
}

}  // namespace

void HeaderController::Awake() {
    canvas.Reset(GetComponent<Engine::UI::Canvas>());
    // A group that is already set is kept; the lookup on this object is only the fallback.
    if (!canvasGroup) canvasGroup.Reset(GetComponent<Engine::UI::CanvasGroup>());
    if (auto* b = profileButton.Get()) b->ButtonUp.Subscribe(*this, [this] { OnProfilePressed(); });
    if (auto* b = settingsButton.Get()) b->ButtonUp.Subscribe(*this, [this] { OnSettingsPressed(); });
    if (auto* b = backButton.Get()) b->ButtonUp.Subscribe(*this, [this] { OnBackPressed(); });
    if (auto* label = profileNameText.Get()) {
        // Shows the bare stored name until the root menu is reported, when OnMenuChanged replaces
        // it with the greeting.
        label->SetText(Engine::Runtime::Current().Prefs().GetString("last_user_name", "PlayerName"));
    }
}

void HeaderController::OnProfilePressed() { Quillfen::Menu::MenuManager::Show("profile"); }

void HeaderController::OnSettingsPressed() { Quillfen::Menu::MenuManager::Show("settings"); }

void HeaderController::OnBackPressed() { Quillfen::Menu::MenuManager::Back(); }

void HeaderController::OnMenuChanged(const std::string& path) {
    DisableInputOnTransition();
    if (path.empty()) {
        const auto name = Service::LocalData::ServicePersistentLocalData::GetUserName();
        if (auto* label = profileNameText.Get()) {
            // If the name cannot be read, the greeting is shown with nothing after it.
            label->SetText(std::string(kGreeting) + (name.Ok() ? name.Value() : std::string()));
        }
        ShowPresetA();
    } else {
        ShowPresetB(path);
    }
}

void HeaderController::ShowPresetA() {
    shownPreset = 0;
    if (auto* title = subMenuTitle.Get()) title->SetText("");
    // Each preset sets every part explicitly, both on and off, so it gives the same result
    // whichever preset was shown before.
    SetCanvas(profileCanvas, true);
    SetShown(profileCanvas, true);
    SetCanvas(settingsCanvas, true);
    SetShown(settingsCanvas, true);
    SetCanvas(backCanvas, false);
    SetShown(backCanvas, false);
    SetShown(backgroundObj, false);
}

std::string HeaderController::TitleFor(const std::string& path) {
    if (path == "stageoverview") {
        const int mode =
            Engine::Runtime::Current().Prefs().GetInt(LocalData::PersistentLocalData::GameModeSelector::GameModeNow, 0);
        // Both modes share one path, so the title depends on the stored game mode; a missing entry
        // reads as 0 and gives the second title.
        return mode != 0 ? "Lobby Kompetisi" : "Lobby Zorvik";
    }
    if (path == "stageselect") return "Pilih Track";
    // Keeps the part before the first slash: "kustomisasi/carcolor" becomes "kustomisasi". Without
    // a slash, find returns npos and substr keeps the whole path.
    return path.substr(0, path.find('/'));
}

void HeaderController::ShowPresetB(const std::string& path) {
    shownPreset = 1;
    if (auto* title = subMenuTitle.Get()) title->SetText(TitleFor(path));
    SetCanvas(profileCanvas, false);
    SetShown(profileCanvas, false);
    SetCanvas(settingsCanvas, false);
    SetShown(settingsCanvas, false);
    SetCanvas(backCanvas, true);
    SetShown(backCanvas, true);
    SetShown(backgroundObj, true);
}

bool HeaderController::TakesTouches() const {
    const auto* group = canvasGroup.Get();
    // Without a canvas group nothing can block the header, so it counts as taking touches.
    return !group || group->blocksRaycasts;
}

void HeaderController::DisableInputOnTransition() { (void)BlockTouches(); }

Engine::Task<void> HeaderController::BlockTouches() {
    Engine::Ref<HeaderController> self(this);
    if (auto* group = canvasGroup.Get()) group->blocksRaycasts = false;
    co_await Engine::Delay(kTouchBlockSeconds);
    // The header may be destroyed during the delay, so it is checked before the group is reached
    // through a member.
    if (!self) co_return;
    if (auto* group = canvasGroup.Get()) group->blocksRaycasts = true;
}

}  // namespace Zorvik::Menu
