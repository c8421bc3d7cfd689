#include "screens/game/PauseUIController.h"

#include "driving/audio/AudioManager.h"
#include "driving/core/GameManager.h"
#include "driving/core/IRunCar.h"
#include "driving/core/StartManager.h"
#include "driving/course/TrackSpawner.h"
#include "driving/scene/LoadingManager.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuManager.h"
#include "localdata/PersistentLocalData.h"
#include "screens/game/GameMenuManager.h"

namespace Zorvik::Menu {

namespace {
using Keys = LocalData::PersistentLocalData;
}

void PauseUIController::OnAwake() {
    const Engine::Preferences& prefs = Engine::Runtime::Current().Prefs();
    if (auto* header = headerText.Get()) {
        header->SetText(prefs.GetInt(Keys::GameModeSelector::GameModeNow, 0) != 0 ? kCompetitionHeader : kQuickHeader);
    }
    if (auto* name = trackNameTxt.Get()) name->SetText(prefs.GetString(Keys::LevelSelector::LevelNameNow));
}

void PauseUIController::Start() {
    if (auto* b = resumeBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnPressedResume(); });
    if (auto* b = lobbyBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnPressedLobby(); });
}

void PauseUIController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    MenuController::OnShow(path, data);
    // The HUD turns the back key off; here it resumes, so it is on while the pause menu shows.
    Quillfen::Menu::MenuManager::EnableBackEscape();
}

void PauseUIController::Back(const std::string& /*path*/) { OnPressedResume(); }

void PauseUIController::OnPressedResume() {
    // Pop rather than Back: Back would come here again through the back override.
    Quillfen::Menu::MenuManager::Pop();
    Engine::Time::SetTimeScale(1.0f);
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBGM("BGM.MainMenu");
    // During the opening the start sequencer frees clock and car; after the finish nothing does.
    const GameMenuManager* manager = GameMenuManager::Instance();
    const bool finished = manager && manager->IsRunFinished();
    if (Core::StartManager::IsGamePlaying && !finished) {
        if (auto* run = Core::GameManager::Instance()) {
            run->EnableTimeMove();
            if (Core::IRunCar* car = run->Car()) car->SetMovable(true);
        }
    }
}

void PauseUIController::OnPressedLobby() {
    Engine::Time::SetTimeScale(1.0f);
    if (auto* run = Core::GameManager::Instance()) {
        const auto* track = run->trackSpawner.Get();
        run->StopStageBGM(track ? static_cast<int>(track->GetTrackNow()) : 0);
    }
    if (LoadingManager* loading = LoadingManager::Instance()) loading->LoadMainMenu({});
}

}  // namespace Zorvik::Menu
