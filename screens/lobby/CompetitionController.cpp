/*
 * Loads the competition's periods in three steps, then pages through them locally. The steps hand
 * ids on through the preference store: the competition id selects the active period, and that
 * period's track id locates its page in the full list, so their order matters. SetCompetitionPage
 * displays the result, and both paging buttons end there too. It overwrites the stored track id
 * with the shown one, while activeTrackPeriodPageIdx keeps the active period's place.
 */
#include "screens/lobby/CompetitionController.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "facade/SessionData.h"
#include "localdata/PersistentLocalData.h"
#include "screens/lobby/StageOverviewController.h"

namespace Zorvik::Menu {

namespace {

using Keys = LocalData::PersistentLocalData::GameModeSelector;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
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

}  // namespace

int CompetitionController::ActiveCompetitionId() {
    return Engine::Runtime::Current().Prefs().GetInt(Keys::CompetitionNow, 0);
}

void CompetitionController::SetActiveCompetitionId(int id) {
    (void)Engine::Runtime::Current().Prefs().SetInt(Keys::CompetitionNow, id);
}

int CompetitionController::ActiveTrackPeriodId() {
    return Engine::Runtime::Current().Prefs().GetInt(Keys::CompetitionLevelNow, 0);
}

void CompetitionController::SetActiveTrackPeriodId(int id) {
    (void)Engine::Runtime::Current().Prefs().SetInt(Keys::CompetitionLevelNow, id);
}

void CompetitionController::Awake() {
    if (auto* next = nextButton.Get()) next->ButtonUp.Subscribe(*this, [this] { NextCompetitionPage(); });
    if (auto* prev = PrevButton.Get()) prev->ButtonUp.Subscribe(*this, [this] { PrevCompetitionPage(); });
}

void CompetitionController::Show() {
    gameObject().SetActive(true);
    (void)Load();
}

void CompetitionController::Hide() { gameObject().SetActive(false); }

Engine::Task<void> CompetitionController::Load() {
    // The panel may be destroyed during any of the waits, so this reference is tested after each
    // one before members are touched again.
    Engine::Ref<CompetitionController> self(this);
    loading = true;
    if (auto* spinner = loadingController.Get()) spinner->Show();
    SetActiveCompetitionId(co_await GetActiveCompetionId());
    if (!self) co_return;
    co_await GetActiveTrackPeriod();
    if (!self) co_return;
    co_await GetAllTrackPeriodDatas();
    if (!self) co_return;
    SetCompetitionPage();
    if (auto* spinner = loadingController.Get()) spinner->Hide();
    loading = false;
}

Engine::Task<int> CompetitionController::GetActiveCompetionId() {
    auto competition = co_await SessionData::GetActiveCompetition();
    // 0 stands for no active competition, the same value the preference defaults to.
    co_return competition ? competition->id : 0;
}

Engine::Task<void> CompetitionController::GetActiveTrackPeriod() {
    // Cleared first, so a missing reply or no matching period leaves 0 instead of the track stored
    // by the last page shown.
    SetActiveTrackPeriodId(0);
    auto periods = co_await SessionData::GetActiveTrackPeriod();
    if (!periods || !periods->trackPeriodItems) co_return;
    const int competition = ActiveCompetitionId();
    for (const auto& period : *periods->trackPeriodItems) {
        // The first period belonging to the active competition wins; later matches are ignored.
        if (period.event_id == competition) {
            SetActiveTrackPeriodId(period.track_id);
            break;
        }
    }
}

Engine::Task<void> CompetitionController::GetAllTrackPeriodDatas() {
    Engine::Ref<CompetitionController> self(this);
    auto periods = co_await SessionData::GetTrackPeriod(ActiveCompetitionId());
    // Checked here as well as in Load, because the lines below write members right after the wait.
    if (!self) co_return;
    trackPeriodItems.clear();
    showingPageIdx = 0;
    // These resets stand when the reply is missing: no pages and no active one.
    activeTrackPeriodPageIdx = -1;
    if (!periods || !periods->trackPeriodItems) co_return;
    const int active = ActiveTrackPeriodId();
    // Opens the last page unless the active period is found below. An empty list gives -1, which
    // is not used as an index because SetCompetitionPage returns early without pages.
    showingPageIdx = static_cast<int>(periods->trackPeriodItems->size()) - 1;
    for (const auto& period : *periods->trackPeriodItems) {
        if (period.track_id == active) {
            // The size before the push is the index this period is about to get. With tracks 4, 7
            // and 9 and 7 active, the second pass sees size 1, so page 1 is both shown and active.
            showingPageIdx = static_cast<int>(trackPeriodItems.size());
            activeTrackPeriodPageIdx = showingPageIdx;
        }
        trackPeriodItems.push_back(period);
    }
}

void CompetitionController::NextCompetitionPage() {
    // Adding 1 to the index keeps the test valid without pages: both 0 + 1 and -1 + 1 are at least
    // 0, so nothing moves.
    if (showingPageIdx + 1 >= static_cast<int>(trackPeriodItems.size())) return;
    ++showingPageIdx;
    SetCompetitionPage();
}

void CompetitionController::PrevCompetitionPage() {
    if (showingPageIdx <= 0) return;
    --showingPageIdx;
    SetCompetitionPage();
}

// With active page 1, page 0 is past, page 1 active and page 2 future. With no active page (-1)
// each page counts as past.
CompetitionController::Markers CompetitionController::MarkersFor(int activePage, int shownPage) {
    if (activePage >= 0 && shownPage == activePage) return {false, false, true};
    if (activePage < 0 || shownPage < activePage) return {true, false, false};
    return {false, true, false};
}

void CompetitionController::SetCompetitionPage() {
    // Must come before the list is indexed below. Listeners get track 0 and an empty name, and the
    // stored track id stays as it was.
    if (trackPeriodItems.empty()) {
        SetInput(nextButton, false);
        SetInput(PrevButton, false);
        SetShown(pastCompetitionInfoObj, false);
        SetShown(futureCompetitionInfoObj, false);
        SetShown(nullCompetitionInfoObj, true);
        OnChangeCompetitionPage.Invoke(0, std::string());
        return;
    }
    SetPagingUIs();
    SetShown(nullCompetitionInfoObj, false);
    const auto& period = trackPeriodItems[static_cast<std::size_t>(showingPageIdx)];
    OnChangeCompetitionPage.Invoke(period.track_id, period.track_name.value_or(""));
    SetActiveTrackPeriodId(period.track_id);
    if (StageOverviewController* overview = StageOverviewController::Instance()) {
        overview->SpawnStageOverview(std::to_string(period.track_id));
    }
    Engine::Log::Info(" :: " + std::to_string(period.track_id));
}

void CompetitionController::SetPagingUIs() {
    const int count = static_cast<int>(trackPeriodItems.size());
    // With three pages, page 2 turns next off and page 0 turns previous off; a single page turns
    // both off.
    SetInput(nextButton, showingPageIdx < count - 1);
    SetInput(PrevButton, showingPageIdx >= 1);
    const Markers markers = MarkersFor(activeTrackPeriodPageIdx, showingPageIdx);
    SetShown(pastCompetitionInfoObj, markers.past);
    SetShown(futureCompetitionInfoObj, markers.future);
    OnActiveCompetitionPage.Invoke(markers.active);
}

}  // namespace Zorvik::Menu
