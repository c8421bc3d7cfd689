/*
 * Takes a run from its events to the result screen and asks the player to confirm a stage's
 * requirement. Start subscribes to the run's finish, penalty and reset events. Penalties add up
 * until the finish, which copies the run's values and hands them to a delayed routine. The
 * finished flag blocks a second finish and later penalties until a reset clears it and cancels the
 * waiting routine. The popup is a separate coroutine that waits first for the stage's data and
 * then for the player's answer.
 */
#include "screens/game/GameMenuManager.h"

#include <utility>

#include "driving/core/DriftScoreManager.h"
#include "driving/core/GameManager.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "driving/input/InputManager.h"
#include "driving/scene/LoadingManager.h"
#include "engine/core/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "localdata/GameMode.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/stage/StageId.h"
#include "screens/common/StageRequirementTable.h"
#include "screens/lobby/StageRequirementData.h"

namespace Zorvik::Menu {

namespace {

using Keys = LocalData::PersistentLocalData;

// The ids the constructor asks the requirement table for. A stage added to that table must be
// added here too, or the popup shows 0 points for it.
constexpr int kStageIds[] = {2, 3, 102, 103, 202, 203, 302, 303, 402, 403, 502, 503, 602, 603};

}  // namespace

GameMenuManager* GameMenuManager::Instance() {
    // The cast gives null when the current menu manager is of another kind, so callers must test
    // the result.
    return dynamic_cast<GameMenuManager*>(Quillfen::Menu::MenuManager::Instance());
}

GameMenuManager::GameMenuManager() {
    for (int id : kStageIds) {
        // Each id is found by just one of the two lookups, so it lands in one map: 102 goes to the
        // medium map, 103 to the hard one.
        if (auto points = StageRequirementTable::MediumPoints(id)) mediumDifficultyReqPoints[id] = *points;
        if (auto points = StageRequirementTable::HardPoints(id)) hardDifficultyReqPoints[id] = *points;
    }
}

void GameMenuManager::Start() {
    // Replaces the framework's start step: the widgets first hear of a path at the first change.
    if (auto* run = Core::GameManager::Instance()) {
        run->Finish.Subscribe(*this, [this](Engine::TimeSpan final, Engine::TimeSpan raw) { OnFinish(final, raw); });
        run->PenaltyHit.Subscribe(*this, [this](float value) { OnPenaltyHit(value); });
    }
    if (auto* hub = Core::ResetManager::Instance()) hub->Reset.Subscribe(*this, [this] { OnReset(); });
    // The first run begins in the same state as a restarted one: no penalties, no finish and the
    // controller enabled.
    OnReset();
}

void GameMenuManager::OnReset() {
    // A restart inside the wait before the result screen shows no result over the fresh run.
    StopRoutine(pendingResult);
    pendingResult = {};
    runFinished = false;
    totalPenaltyTime = 0.0f;
    if (auto* input = Input::InputManager::Instance()) input->EnableController();
}

void GameMenuManager::OnPenaltyHit(float value) {
    // The clock stops at the finish, so nothing after it counts.
    if (runFinished) return;
    totalPenaltyTime += value;
}

std::pair<Engine::TimeSpan, bool> GameMenuManager::PreviousBest(Engine::TimeSpan finalTime) {
    const Engine::Preferences& prefs = Engine::Runtime::Current().Prefs();
    Engine::TimeSpan best = Engine::TimeSpan::MaxValue();
    if (prefs.GetInt(Keys::GameModeSelector::GameModeNow, 0) == static_cast<int>(GameMode::Quick)) {
        const auto stage = static_cast<Stage::StageId>(prefs.GetInt(Keys::LevelSelector::LevelNow, 0));
        // The run controller updates the record after the finish event: it still holds the previous best.
        if (auto stored = Keys::GetBestTIme(stage); stored.Ok()) best = stored.Value();
    }
    return {best, best == Engine::TimeSpan::MaxValue() || best > finalTime};
}

void GameMenuManager::OnFinish(Engine::TimeSpan finalTime, Engine::TimeSpan rawTime) {
    // A repeated finish would start a second result routine and overwrite the handle of the first,
    // which a reset could then no longer stop.
    if (runFinished) return;
    // This must be read here and not after the delay, because by then the run controller may have
    // replaced the stored record with this run's time.
    const auto [best, newRecord] = PreviousBest(finalTime);
    runFinished = true;
    if (auto* run = Core::GameManager::Instance()) run->DisableTimeMove();
    float drift = 0.0f;
    if (auto* scorer = Core::DriftScoreManager::Instance()) drift = scorer->TotalDiftScore();
    Quillfen::Menu::MenuData data{finalTime, best, newRecord, drift, totalPenaltyTime, rawTime};
    // The routine takes the data by value, so the values shown are those at the finish, whatever
    // happens to the totals during the wait.
    pendingResult = StartRoutine(ShowResultLater(std::move(data)));
}

Engine::Routine GameMenuManager::ShowResultLater(Quillfen::Menu::MenuData data) {
    co_await Engine::Delay(resultDelay);
    // A return to the lobby inside the wait: the scene is on its way out, no result over it.
    if (LoadingManager* loading = LoadingManager::Instance(); loading && loading->IsLoading()) co_return;
    if (auto* run = Core::GameManager::Instance()) run->DeactivateCarCamera();
    if (auto* input = Input::InputManager::Instance()) input->DisableController();
    Engine::Time::SetTimeScale(0.0f);
    InternalShow("result", data);
}

Engine::Task<std::optional<GameMenuManager::StageRequirement>> GameMenuManager::RequirementFromServer(int stageId) {
    // The lobby's cache of the server's track list.
    const int difficulty = co_await StageRequirementData::GetDifficulty(stageId);
    // A negative difficulty means that the stage's data could not be had; the time is then not
    // asked for.
    if (difficulty < 0) co_return std::nullopt;
    const std::optional<std::string> time = co_await StageRequirementData::GetTimeRequirement(stageId);
    // A missing time still lets the difficulty through, with an empty text in its place.
    co_return StageRequirement{difficulty, time.value_or("")};
}

Engine::Task<void> GameMenuManager::ShowStageRequirementPopup() {
    // The manager can be destroyed while the coroutine waits for the stage's data. This reference
    // shows that afterwards, before the point maps are read. The stage id and title are copied
    // before the wait for the same reason.
    Engine::Ref<GameMenuManager> self(this);
    const Engine::Preferences& prefs = Engine::Runtime::Current().Prefs();
    const int stage = prefs.GetInt(Keys::LevelSelector::LevelNow, 0);
    const std::string title = prefs.GetString(Keys::LevelSelector::LevelNameNow);
    Engine::Log::Info("stage now : " + std::to_string(stage));
    std::optional<StageRequirement> requirement;
    if (requirementSource) {
        requirement = co_await requirementSource(stage);
    } else {
        requirement = co_await RequirementFromServer(stage);
    }
    if (!self) co_return;
    // Without a requirement the difficulty is 0, no branch below applies, and the popup still
    // opens, with an empty time and 0 points.
    const int difficulty = requirement ? requirement->difficulty : 0;
    std::string timeText;
    float points = 0.0f;
    // Reads the requirement without a test, so it may be called only where one exists;
    // difficulties 1 and 3 ensure that. The server's text becomes plain seconds, for example
    // 00:01:30 becomes 90, and a text that does not parse gives an empty one.
    auto requiredSeconds = [&] {
        const auto span = Engine::TimeSpan::Parse(requirement->timeRequirement);
        return span ? Engine::NumberFormat::Format(static_cast<float>(span->TotalSeconds())) : std::string();
    };
    // Uses find because the index operator would insert a row for an unknown stage; such a stage
    // gives 0.
    auto lookUp = [stage](const std::map<int, float>& table) {
        auto it = table.find(stage);
        return it == table.end() ? 0.0f : it->second;
    };
    if (difficulty == 1) {
        timeText = requiredSeconds();
    } else if (difficulty == 2) {
        points = lookUp(mediumDifficultyReqPoints);
    } else if (difficulty == 3) {
        timeText = requiredSeconds();
        points = lookUp(hardDifficultyReqPoints);
    }
    Engine::Task<int> popup = InternalShowPopup<int>("stagerequirement", {stage, timeText, points, difficulty, title});
    // No popup was opened, so there is no answer to wait for and the start is not released.
    if (!popup.Valid()) co_return;
    const int answer = co_await popup;
    // Only the answer 1 releases the start. No member is used after this second wait, so the
    // manager's reference is not tested again.
    if (answer == 1) {
        if (auto* start = Core::StartManager::Instance()) start->OnPopupFinish();
    }
}

}  // namespace Zorvik::Menu
