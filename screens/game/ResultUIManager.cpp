/*
 * Shows the figures of a finished run and sends them to the server. OnShow unpacks the six values,
 * fills the labels, disables the next button and starts RecordGameplayResult, which adds the raw
 * time to the play time and only then posts the record to the personal or the competition
 * leaderboard. The button comes back whether or not the posting succeeded. The showing counter
 * ties each posting to one showing, so an older coroutine cannot write its status over a newer
 * one.
 */
#include "screens/game/ResultUIManager.h"

#include <any>
#include <exception>

#include "engine/core/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "facade/SessionData.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuManager.h"
#include "localdata/GameMode.h"
#include "localdata/PersistentLocalData.h"
#include "screens/game/GameTexts.h"
#include "screens/game/PlayTimeController.h"
#include "screens/game/ServerRepeats.h"

namespace Zorvik::Menu {

namespace {

using Keys = LocalData::PersistentLocalData;
using Game::GameTexts;

constexpr std::string_view kUserId = "user_id";  // the player's server id; the game never writes it

// A key that was never stored reads as 0, which for the game mode selects the quick header.
int Pref(std::string_view key) { return Engine::Runtime::Current().Prefs().GetInt(key, 0); }

int CarId() { return static_cast<int>(Keys::Modification().model); }

}  // namespace

void ResultUIManager::OnAwake() {
    instance.Reset(this);
    if (auto* header = headerText.Get()) {
        header->SetText(Pref(Keys::GameModeSelector::GameModeNow) != 0 ? kCompetitionHeader : kQuickHeader);
    }
    if (auto* name = trackNameTxt.Get()) {
        name->SetText(Engine::Runtime::Current().Prefs().GetString(Keys::LevelSelector::LevelNameNow));
    }
    if (auto* next = nextBtn.Get()) next->ButtonUp.Subscribe(*this, [this] { OnNextButtonPressed(); });
}

void ResultUIManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void ResultUIManager::OnShow(const std::string& /*path*/, const Quillfen::Menu::MenuData& data) {
    Engine::TimeSpan finalTime, best, raw;
    float drift = 0.0f, penalty = 0.0f;
    try {
        // A wrong count throws what a wrong type would throw, so both end in the same catch. All
        // six values are read before a label is set, so bad data leaves the texts unchanged.
        if (data.size() != 6) throw std::bad_any_cast();
        finalTime = std::any_cast<Engine::TimeSpan>(data[0]);
        best = std::any_cast<Engine::TimeSpan>(data[1]);
        (void)std::any_cast<bool>(data[2]);  // the new-record flag: not shown
        drift = std::any_cast<float>(data[3]);
        penalty = std::any_cast<float>(data[4]);
        raw = std::any_cast<Engine::TimeSpan>(data[5]);
    } catch (const std::bad_any_cast&) {
        Engine::Log::Error("result screen: the run's six values are missing or of the wrong types");
        // Leaves before the posting starts; the next button keeps the state it had.
        return;
    }
    if (auto* t = yourTimeTxt.Get()) t->SetText(GameTexts::ResultTime(finalTime));
    if (auto* t = bestTimeTxt.Get()) t->SetText(GameTexts::BestTime(best));
    if (auto* t = totalDriftTimeTxt.Get()) t->SetText(GameTexts::DriftPoints(drift));
    if (auto* t = penaltyTimeTxt.Get()) t->SetText(GameTexts::Penalty(penalty));
    // Must come before the coroutine starts: one that finishes without waiting, as with no play
    // time controller, enables the button itself, and disabling it afterwards would leave it
    // stuck.
    SetNextEnabled(false);
    (void)RecordGameplayResult(finalTime, drift, penalty, raw);
}

void ResultUIManager::SetNextEnabled(bool on) {
    auto* next = nextBtn.Get();
    if (!next) return;
    on ? next->EnableInput() : next->DisableInput();
}

void ResultUIManager::SetStatus(const std::string& text) {
    if (auto* status = statusTxt.Get()) status->SetText(text);
}

Engine::Task<void> ResultUIManager::RecordGameplayResult(Engine::TimeSpan finalTime, float driftPoints,
                                                         float penaltySeconds, Engine::TimeSpan rawTime) {
    Engine::Ref<ResultUIManager> self(this);
    // If this showing takes 5 and another raises the counter to 6 during a wait, the check 6 != 5
    // ends this one.
    const int mine = ++showing;
    state = PostState::Posting;
    SetStatus(kPosting);
    const std::string playTime = GameTexts::ServerTime(rawTime);
    const std::string final = GameTexts::ServerTime(finalTime);
    bool posted = false;
    bool counted = false;
    // With no controller, counted stays false, so no record is sent and the state ends as
    // NotPosted.
    if (PlayTimeController* playTimes = playTimeController.Get())
        counted = co_await playTimes->StartUpdatePlayTime(playTime);
    // Needed after each wait, as the screen may have been destroyed or shown again meanwhile. self
    // is tested first because showing is a member and must not be read once the object is gone.
    if (!self || showing != mine) co_return;
    if (counted) {
        if (Pref(Keys::GameModeSelector::GameModeNow) == static_cast<int>(GameMode::Competition)) {
            posted = co_await AddCompetitionLeaderboard(final, driftPoints, penaltySeconds, playTime);
        } else {
            posted = co_await AddPersonalLeaderboard(final, driftPoints, penaltySeconds, playTime);
        }
        if (!self || showing != mine) co_return;
    }
    state = posted ? PostState::Posted : PostState::NotPosted;
    // Given up: the player is told, and may still go on (lobby and restart work as usual).
    SetStatus(posted ? std::string() : std::string(kNotPosted));
    // Reached on success and failure alike. A superseded showing has returned earlier and leaves
    // the button to the newer one.
    SetNextEnabled(true);
}

// The strings are taken by value so that they live in the coroutine's own frame across its waits.
Engine::Task<bool> ResultUIManager::AddPersonalLeaderboard(std::string finalTimeSpan, float totalDriftTime,
                                                           float totalPenaltyTime, std::string timeSystemSpan) {
    // Built once, so each repeat sends the same record. Both times are strings and a swap would
    // still compile: the raw time goes third, the final time last.
    const Services::Leaderboard::AddRecordFormData form(
        Pref(kUserId), Pref(Keys::LevelSelector::LevelNow), timeSystemSpan, GameTexts::RoundHalfToEven(totalDriftTime),
        CarId(), GameTexts::RoundHalfToEven(totalPenaltyTime), finalTimeSpan);
    for (int attempt = 0; attempt < ServerRepeats::tries; ++attempt) {
        if (attempt > 0) co_await Engine::DelayRealtime(ServerRepeats::pauseSeconds);
        const auto response = co_await SessionData::AddRecord(form);
        if (response && response->isSuccess) co_return true;
    }
    co_return false;
}

Engine::Task<bool> ResultUIManager::AddCompetitionLeaderboard(std::string finalTimeSpan, float totalDriftTime,
                                                              float totalPenaltyTime, std::string timeSystemSpan) {
    // Carries the competition and its level from the preferences. The form's type is what tells
    // this AddRecord call from the personal one.
    const Services::Competition::Leaderboard::AddRecordFormData form(
        Pref(kUserId), Pref(Keys::GameModeSelector::CompetitionLevelNow), Pref(Keys::GameModeSelector::CompetitionNow),
        timeSystemSpan, GameTexts::RoundHalfToEven(totalDriftTime), CarId(),
        GameTexts::RoundHalfToEven(totalPenaltyTime), finalTimeSpan);
    for (int attempt = 0; attempt < ServerRepeats::tries; ++attempt) {
        if (attempt > 0) co_await Engine::DelayRealtime(ServerRepeats::pauseSeconds);
        const auto response = co_await SessionData::AddRecord(form);
        // A missing answer and an answer without isSuccess both lead to the next attempt.
        if (response && response->isSuccess) co_return true;
    }
    co_return false;
}

void ResultUIManager::OnNextButtonPressed() { Quillfen::Menu::MenuManager::Show("postresult"); }

// OnShow does not touch the badge; within this class it changes only through this method and
// DisableNewRecord.
void ResultUIManager::EnableNewRecord() {
    if (auto* badge = newRecord.Get()) badge->SetActive(true);
}

void ResultUIManager::DisableNewRecord() {
    if (auto* badge = newRecord.Get()) badge->SetActive(false);
}

}  // namespace Zorvik::Menu
