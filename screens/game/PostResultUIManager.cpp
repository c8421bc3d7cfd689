/*
 * Wires the screen's four buttons and sets the mode text from the stored game mode. Track
 * selection and lobby stop the stage music, ask for another scene and set the time scale to 1,
 * while restart stays in the scene and resets the run through the hub.
 */
#include "screens/game/PostResultUIManager.h"

#include "driving/audio/AudioManager.h"
#include "driving/core/GameManager.h"
#include "driving/core/ResetManager.h"
#include "driving/course/TrackSpawner.h"
#include "driving/scene/LoadingManager.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuManager.h"
#include "localdata/PersistentLocalData.h"

namespace Zorvik::Menu {

namespace {

using Keys = LocalData::PersistentLocalData;

// Without a game manager nothing is stopped; without a track spawner stage 0 is passed.
void StopStageMusic() {
    if (auto* run = Core::GameManager::Instance()) {
        const auto* track = run->trackSpawner.Get();
        run->StopStageBGM(track ? static_cast<int>(track->GetTrackNow()) : 0);
    }
}

}  // namespace

void PostResultUIManager::Start() {
    if (auto* b = trackSelectionBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnTrackSelectionPressed(); });
    if (auto* b = restartBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnRestartPressed(); });
    if (auto* b = settingBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnSettingPressed(); });
    if (auto* b = lobbyBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnLobbyPressed(); });
    // A mode that was never stored reads as 0 and so means quick mode; any other value counts as
    // competition.
    const bool competition = Engine::Runtime::Current().Prefs().GetInt(Keys::GameModeSelector::GameModeNow, 0) != 0;
    if (auto* text = gameModeText.Get()) text->SetText(competition ? kCompetitionMode : kQuickMode);
    if (competition) {
        if (auto* b = trackSelectionBtn.Get()) b->Hide();
        if (auto* b = restartBtn.Get()) b->Hide();
    }
}

void PostResultUIManager::OnTrackSelectionPressed() {
    StopStageMusic();
    if (LoadingManager* loading = LoadingManager::Instance()) loading->LoadStageMenu();
    Engine::Time::SetTimeScale(1.0f);
}

void PostResultUIManager::OnRestartPressed() {
    Quillfen::Menu::MenuManager::BackLoop();
    // The same call as the HUD's reset button makes, so MainUIManager::OnReset also clears its
    // drift texts here.
    if (auto* hub = Core::ResetManager::Instance()) hub->ResetGame();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBGM("BGM.MainMenu");
}

void PostResultUIManager::OnSettingPressed() { Quillfen::Menu::MenuManager::Show("gamesetting"); }

void PostResultUIManager::OnLobbyPressed() {
    StopStageMusic();
    if (LoadingManager* loading = LoadingManager::Instance()) loading->LoadMainMenu({});
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace Zorvik::Menu
