/*
 * Turns the menu data into a quick-mode stage or a competition page and saves the chosen mode in
 * the preferences. In quick mode the arrows go through StepTo, which renews list, model, name and
 * play state, while CheckStageButton holds the arrows back until the list request ends. In
 * competition mode a received eligibility answer opens the panel, whose events then choose the
 * list and the play state. Play ends in PlayGame, directly or after a chance is spent. The
 * coroutines run detached, so each keeps a reference to the controller and tests it after waiting.
 */
#include "screens/lobby/StageOverviewController.h"

#include <any>
#include <charconv>

#include "driving/audio/AudioManager.h"
#include "driving/audio/SoundPath.h"
#include "driving/scene/LoadingManager.h"
#include "engine/core/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "facade/SessionData.h"
#include "framework/menu/MenuManager.h"
#include "framework/utility/ResourceManager.h"
#include "localdata/GameMode.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"
#include "screens/lobby/StageSelectController.h"

namespace Zorvik::Menu {

namespace {

using Keys = LocalData::PersistentLocalData;

// The whole text has to be a number: "12" gives 12, while "12a", an empty text or a value too big
// for int gives 0.
int ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

void SetShown(const Engine::Ref<Quillfen::Input::Button>& button, bool shown) {
    if (auto* b = button.Get()) b->gameObject().SetActive(shown);
}

void SetInput(const Engine::Ref<Quillfen::Input::Button>& button, bool on) {
    if (auto* b = button.Get()) {
        if (on) {
            b->EnableInput();
        } else {
            b->DisableInput();
        }
    }
}

// The display name of a stage from its definition ("Bandung Medium"), or empty.
std::string StageDisplayName(int stage) {
    // Walks the known ids instead of casting the number, so an unknown stage falls through to the
    // empty name.
    for (const Stage::StageId id : Stage::StageIdUtil::Values()) {
        if (static_cast<int>(id) == stage && id != Stage::StageId::NONE) {
            return Stage::StageData::GetString(id, Stage::StageParameter::Name);
        }
    }
    return {};
}

}  // namespace

// With no saved mode the default 0 counts as quick mode.
bool StageOverviewController::IsOnCompetitionGameMode() {
    return Engine::Runtime::Current().Prefs().GetInt(Keys::GameModeSelector::GameModeNow, 0) == 1;
}

void StageOverviewController::SetOnCompetitionGameMode(bool on) {
    (void)Engine::Runtime::Current().Prefs().SetInt(Keys::GameModeSelector::GameModeNow, on ? 1 : 0);
}

// Ids run in groups of three, so a last digit of 3 jumps to the next group: "102" gives 103, "103"
// gives 103 + 98 = 201, and "3" gives 101. The end of the range is not checked here;
// CheckStageButton hides the next arrow on "603".
int StageOverviewController::NextStage(std::string_view stageNow) {
    const int n = ParseInt(stageNow);
    if (stageNow.size() == 1) return stageNow == "3" ? 101 : n + 1;
    if (stageNow.size() == 3) return stageNow.back() == '3' ? n + 98 : n + 1;
    return 0;
}

// Mirrors NextStage: "201" gives 201 - 98 = 103 and "101" gives 3. "1" would give 0, which the
// arrows do not reach because the previous arrow is hidden there.
int StageOverviewController::PrevStage(std::string_view stageNow) {
    const int n = ParseInt(stageNow);
    if (stageNow.size() == 1) return n - 1;
    if (stageNow.size() == 3) return stageNow.back() == '1' ? n - 98 : n - 1;
    return 0;
}

// The unlock rules live in stage select, which is looked up through the menu manager. If that menu
// cannot be found, just the first stage counts as open.
bool StageOverviewController::IsStageOpened(int stage) {
    auto* manager = Quillfen::Menu::MenuManager::Instance();
    auto* select =
        manager ? dynamic_cast<StageSelectController*>(manager->FindMenu(std::string(StageSelectController::kPath)))
                : nullptr;
    if (!select) return stage == StageSelectController::kFirstStage;
    return select->IsStageOpen(stage);
}

void StageOverviewController::OnAwake() {
    MenuController::OnAwake();
    if (auto* play = playButton.Get()) play->ButtonUp.Subscribe(*this, [this] { OnPlayPressed(); });
    if (auto* panel = competition.Get()) {
        panel->OnChangeCompetitionPage.Subscribe(
            *this, [this](int id, const std::string& name) { SetCompetitionLeaderboard(id, name); });
        panel->OnActiveCompetitionPage.Subscribe(*this, [this](bool active) { SetPlayButtonAvailability(active); });
    }
    if (auto* next = nextStageBtn.Get()) next->ButtonUp.Subscribe(*this, [this] { OnNextStageButtonPressed(); });
    if (auto* prev = prevStageBtn.Get()) prev->ButtonUp.Subscribe(*this, [this] { OnPrevStageButtonPressed(); });
    instance.Reset(this);
}

void StageOverviewController::OnDestroy() {
    // Cleared only while it still points here, so another controller that has registered itself
    // since keeps its place.
    if (instance.Get() == this) instance.Reset();
    MenuController::OnDestroy();
}

// Once gameStarting is set, every call switches play off, whatever is asked for.
void StageOverviewController::SetPlayInput(bool on) { SetInput(playButton, on && !gameStarting); }

void StageOverviewController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    MenuController::OnShow(path, data);
    // Entry 0 carries the game mode and entry 1 the stage id. any_cast matches the exact type
    // held, so both text types are tried; with another type stageNow keeps its last value.
    if (data.size() > 1) {
        if (const auto* text = std::any_cast<std::string>(&data[1])) {
            stageNow = *text;
        } else if (const auto* chars = std::any_cast<const char*>(&data[1])) {
            stageNow = *chars;
        }
        (void)CheckStageButton();
        SpawnStageOverview(stageNow);
    }
    // Has to come before the list is loaded: a flag left true by the last play would keep a
    // competition list from being filled.
    if (auto* list = leaderboard.Get()) {
        list->SetIsPlayed(false);
        list->HideLeaderboardData();
    }
    // Missing data or an entry of another type means quick mode.
    GameMode mode = GameMode::Quick;
    if (!data.empty()) {
        if (const auto* m = std::any_cast<GameMode>(&data[0])) mode = *m;
    }
    if (mode == GameMode::Competition) {
        // The quick stage shown last is not the competition's track: no name until its period's.
        if (auto* label = stageName.Get()) label->SetText("");
        SetOnCompetitionGameMode(true);
        // Play stays off until the panel reports an active page and the user is known to be
        // eligible.
        SetPlayInput(false);
        (void)GetUserEligibilty();
    } else {
        SetOnCompetitionGameMode(false);
        Engine::Preferences& prefs = Engine::Runtime::Current().Prefs();
        if (auto* label = stageName.Get()) label->SetText(prefs.GetString(Keys::LevelSelector::LevelNameNow));
        // Name, unlock check and list follow the saved level, while model and arrows follow
        // stageNow, so both must mean the same stage when the menu is shown.
        const int level = prefs.GetInt(Keys::LevelSelector::LevelNow, 0);
        SetPlayInput(IsStageOpened(level));
        if (auto* panel = competition.Get()) panel->Hide();
        if (auto* list = leaderboard.Get()) list->Show(GameMode::Quick, level);
    }
    const bool competitionMode = IsOnCompetitionGameMode();
    if (auto* label = chanceText.Get()) label->gameObject().SetActive(competitionMode);
    SetShown(nextStageCompBtn, competitionMode);
    SetShown(prevStageCompBtn, competitionMode);
}

void StageOverviewController::OnClosed(const std::string& path) {
    MenuController::OnClosed(path);
    // Undoes the lock of a competition page or closed stage, except when a game is already
    // starting.
    SetPlayInput(true);
}

Engine::Task<void> StageOverviewController::GetUserEligibilty() {
    Engine::Ref<StageOverviewController> self(this);
    auto eligible = co_await SessionData::IsEligible();
    // Without an answer the panel is not shown from here and the last eligibility stays.
    if (!self || !eligible) co_return;
    // Stored before the panel is shown, because SetPlayButtonAvailability reads it when the
    // panel's events arrive.
    isUserEligible = eligible->isSuccess;
    (void)GetChance();
    if (auto* panel = competition.Get()) panel->Show();
}

Engine::Task<void> StageOverviewController::GetChance() {
    Engine::Ref<StageOverviewController> self(this);
    auto chance = co_await SessionData::GetChance();
    // With no answer the label keeps its previous text.
    if (!self || !chance) co_return;
    if (auto* label = chanceText.Get()) label->SetText(std::string(kChanceText) + std::to_string(chance->chance));
}

void StageOverviewController::OnPlayPressed() {
    if (gameStarting) return;
    // Set before the run starts, so a competition list still being fetched is not filled any more.
    if (auto* list = leaderboard.Get()) list->SetIsPlayed(true);
    if (!IsOnCompetitionGameMode()) {
        PlayGame();
    } else {
        (void)UseChance();
    }
}

Engine::Task<void> StageOverviewController::UseChance() {
    Engine::Ref<StageOverviewController> self(this);
    // Switched off before the request, so that a second press does not spend another chance while
    // the first is pending. A refused or failed request switches it on again.
    SetPlayInput(false);
    auto used = co_await SessionData::UseChance();
    if (!self) co_return;
    if (used && used->isSuccess) {
        PlayGame();
    } else {
        SetPlayInput(true);
    }
}

void StageOverviewController::PlayGame() {
    // One press loads the driving scene once: play stays off until the scene changes.
    SetPlayInput(false);
    // Set before LoadGame: if the menu closes on the way out, OnClosed asks for play to be enabled
    // and this flag turns that into off.
    gameStarting = true;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopBGM(SoundPath::BGM_MainMenu);
        audio->PlaySFX(SoundPath::SFX_GameStartButton);
    }
    if (LoadingManager* loading = LoadingManager::Instance()) loading->LoadGame();
}

void StageOverviewController::SetCompetitionLeaderboard(int trackPeriodId, const std::string& trackPeriodName) {
    if (auto* label = stageName.Get()) label->SetText(trackPeriodName);
    (void)Engine::Runtime::Current().Prefs().SetString(Keys::LevelSelector::LevelNameNow, trackPeriodName);
    // An id of 0 or less changes the name and leaves the list as it is.
    if (trackPeriodId > 0) {
        if (auto* list = leaderboard.Get()) {
            list->HideLeaderboardData();
            list->Show(GameMode::Competition, trackPeriodId);
        }
    }
}

void StageOverviewController::SetPlayButtonAvailability(bool isOnActiveCompetitionPage) {
    SetPlayInput(isOnActiveCompetitionPage && isUserEligible);
}

void StageOverviewController::OnNextStageButtonPressed() { StepTo(NextStage(stageNow)); }

void StageOverviewController::OnPrevStageButtonPressed() { StepTo(PrevStage(stageNow)); }

// Moves everything that depends on the stage together. stageNow must change before
// CheckStageButton runs, which compares it with both ends, and it is the start of the next step:
// from "103", next makes it "201".
void StageOverviewController::StepTo(int stage) {
    if (auto* list = leaderboard.Get()) {
        list->HideLeaderboardData();
        list->Show(GameMode::Quick, stage);
    }
    stageNow = std::to_string(stage);
    SpawnStageOverview(stageNow);
    Engine::Preferences& prefs = Engine::Runtime::Current().Prefs();
    (void)prefs.SetInt(Keys::LevelSelector::LevelNow, stage);
    // The name travels with the id, so pause and result name the track that is driven.
    const std::string name = StageDisplayName(stage);
    (void)prefs.SetString(Keys::LevelSelector::LevelNameNow, name);
    if (auto* label = stageName.Get()) label->SetText(name);
    // A closed stage can still be looked at; it just cannot be played.
    SetPlayInput(IsStageOpened(stage));
    (void)CheckStageButton();
}

Engine::Task<void> StageOverviewController::CheckStageButton() {
    Engine::Ref<StageOverviewController> self(this);
    // Each call takes a new number. If check 4 is waiting when a press starts check 5, check 4
    // finds 5 in arrowCheck and leaves the arrows to the newer one.
    const int check = ++arrowCheck;
    if (stageNow == "1") {
        SetShown(prevStageBtn, false);
        SetShown(nextStageBtn, true);
    } else if (stageNow == "603") {
        SetShown(nextStageBtn, false);
        SetShown(prevStageBtn, true);
    } else {
        SetShown(nextStageBtn, true);
        SetShown(prevStageBtn, true);
    }
    SetInput(nextStageBtn, false);
    SetInput(prevStageBtn, false);
    // Checked once a frame from the next one on: the arrows wait for the quick-mode list. (A plain
    // loop rather than a waiting condition: a lambda inside the awaited expression would be a
    // temporary of the coroutine, which this compiler destroys twice.)
    do {
        // Waiting a frame before the first test matters in OnShow, which clears the flag and
        // starts the list after calling this method.
        co_await Engine::NextFrame();
    } while (self && leaderboard && leaderboard->IsPlayed());
    // The loop also ends when the controller is gone, so self is tested before arrowCheck is read.
    if (!self || check != arrowCheck) co_return;
    SetInput(nextStageBtn, true);
    SetInput(prevStageBtn, true);
}

void StageOverviewController::SpawnStageOverview(const std::string& stageId) {
    // The old model goes before the new one is loaded, so a stage without a model shows none
    // instead of the previous stage's.
    if (auto* shown = stageOverview.Get()) Engine::Runtime::Current().Destroy(*shown);
    stageOverview.Reset();
    auto model = Quillfen::Utility::ResourceManager::Load<Engine::ObjectTemplate>(
        Quillfen::Utility::ResourceManager::AssetSource::Resource, kOverviewFolder, stageId);
    if (!model) return;
    Engine::Transform* parent = stageParent ? &stageParent->transform() : nullptr;
    stageOverview.Reset(&Engine::Instantiate(*model, parent));
}

}  // namespace Zorvik::Menu
