/*
 * Shows the home screen and plays its music while the menu path is empty, and hides the object on
 * any other path. Start wires the three buttons, whose handlers ask the menu manager for another
 * path.
 */
#include "screens/lobby/HomeController.h"

#include "driving/audio/AudioManager.h"
#include "driving/audio/SoundPath.h"
#include "framework/menu/MenuManager.h"
#include "localdata/GameMode.h"

namespace Zorvik::Menu {

namespace {

void PlayMenuMusic() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(SoundPath::BGM_MainMenu);
}

}  // namespace

void HomeController::Start() {
    AddListener();
    PlayMenuMusic();
}

void HomeController::AddListener() {
    // This method is public and also run by Start; without the guard a second call would subscribe
    // the handlers again and one press would open the menu twice.
    if (listening) return;
    listening = true;
    if (auto* b = quickRaceBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnQuickRacePressed(); });
    if (auto* b = competitionBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnCompetitionPressed(); });
    if (auto* b = modificationBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnModificationPressed(); });
}

void HomeController::OnMenuChanged(const std::string& path) {
    if (path.empty()) {
        PlayMenuMusic();
        gameObject().SetActive(true);
    } else {
        gameObject().SetActive(false);
    }
}

void HomeController::OnQuickRacePressed() { Quillfen::Menu::MenuManager::Show("stageselect"); }

void HomeController::OnCompetitionPressed() {
    // Quick race and the garage pass only a path; this one also hands the game mode to the stage
    // overview.
    Quillfen::Menu::MenuManager::Show("stageoverview", {GameMode::Competition});
}

void HomeController::OnModificationPressed() { Quillfen::Menu::MenuManager::Show("kustomisasi"); }

}  // namespace Zorvik::Menu
