/*
 * Fills a pooled list of rows from one of two session requests, picked by game mode. Show starts
 * Load and drops its task; Load turns the spinner on and touches off before its request and
 * reverses both afterwards, and Row supplies the pool entry for each record. Load activates the
 * rows it fills and leaves the rest alone, so a caller hides the old rows with HideLeaderboardData
 * before calling Show.
 */
#include "screens/lobby/LeaderboardController.h"

#include <string>

#include "facade/SessionData.h"

namespace Zorvik::Menu {

void LeaderboardController::Show(GameMode mode, int stage) { (void)Load(mode, stage); }

void LeaderboardController::HideLeaderboardData() {
    for (const auto& row : leaderboardListItems) {
        // Rows are switched off, not destroyed, so the next list reuses them.
        if (auto* item = row.Get()) item->gameObject().SetActive(false);
    }
}

int LeaderboardController::VisibleRows() const {
    int count = 0;
    for (const auto& row : leaderboardListItems) {
        if (auto* item = row.Get(); item && item->gameObject().ActiveSelf()) ++count;
    }
    return count;
}

// Indexes must be asked for in rising order from 0, because one call appends at most one row: with
// two rows in the pool, index 2 is the highest valid one. Returns null when a new row is needed
// and no template is set.
LeaderboardListItem* LeaderboardController::Row(std::size_t index) {
    if (index >= leaderboardListItems.size()) {
        if (!leaderboardListItemTemplate) return nullptr;
        Engine::Transform* parent = leaderboardParent ? &leaderboardParent->transform() : &transform();
        leaderboardListItems.emplace_back(
            Engine::InstantiateWith<LeaderboardListItem>(*leaderboardListItemTemplate, parent));
    }
    LeaderboardListItem* item = leaderboardListItems[index].Get();
    if (item) item->gameObject().SetActive(true);
    return item;
}

Engine::Task<void> LeaderboardController::Load(GameMode mode, int stage) {
    // The controller can be destroyed while a request runs; this reference is tested after each
    // wait, before any member is touched.
    Engine::Ref<LeaderboardController> self(this);
    loading = true;
    if (auto* spinner = loadingController.Get()) spinner->Show();
    if (auto* hits = raycaster.Get()) hits->SetEnabled(false);
    if (mode == GameMode::Competition) {
        auto ranks = co_await SessionData::GetAllRankByTrackId(stage);
        if (!self) co_return;
        // The flag is read after the wait, so pressing play during the request also leaves the
        // list unfilled.
        if (ranks && ranks->userRecordOnCompetitionItems && !isPlayed) {
            const auto& list = *ranks->userRecordOnCompetitionItems;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto& r = list[i];
                if (auto* row = Row(i)) {
                    row->Display(std::to_string(r.rank), r.username.value_or(""), r.track_name.value_or(""),
                                 r.final_points.value_or(""), std::to_string(r.penalty), std::to_string(r.driftScore),
                                 static_cast<int>(i));
                }
            }
        }
    } else {
        isPlayed = true;
        auto records = co_await SessionData::GetAllUserRecordOnTrack(stage);
        if (!self) co_return;
        // Dropped before the result is looked at, so a failed request also releases the arrows
        // that StageOverviewController holds back on this flag.
        isPlayed = false;
        if (records && records->userRecordOnTrackItems) {
            const auto& list = *records->userRecordOnTrackItems;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto& r = list[i];
                if (auto* row = Row(i)) {
                    row->Display(std::to_string(r.rank), r.username.value_or(""), r.track.value_or(""),
                                 r.final_points.value_or(""), std::to_string(r.penalty), std::to_string(r.driftScore),
                                 static_cast<int>(i));
                }
            }
        }
    }
    // An empty or failed result just skips the filling and still gets here.
    if (auto* hits = raycaster.Get()) hits->SetEnabled(true);
    if (auto* spinner = loadingController.Get()) spinner->Hide();
    loading = false;
}

}  // namespace Zorvik::Menu
