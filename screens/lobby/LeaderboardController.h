// The leaderboard list of the stage overview: the records of all players on one track (quick
// mode) or the ranking of one competition track. Rows come from a pool that grows to the longest
// list shown; while a list loads the list's canvas ignores touches and the spinner turns.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/GraphicRaycaster.h"
#include "localdata/GameMode.h"
#include "screens/common/LoadingController.h"
#include "screens/lobby/LeaderboardListItem.h"

namespace Zorvik::Menu {

class LeaderboardController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::GraphicRaycaster> raycaster;                        // off while loading
    std::shared_ptr<const Engine::ObjectTemplate> leaderboardListItemTemplate;  // a row with a LeaderboardListItem
    Engine::Ref<Engine::GameObject> leaderboardParent;                          // new rows go under it
    Engine::Ref<LoadingController> loadingController;

    // Starts loading the list of the track; runs on without the caller waiting.
    void Show(GameMode mode, int stage);
    void HideLeaderboardData();

    bool IsPlayed() const { return isPlayed; }
    void SetIsPlayed(bool value) { isPlayed = value; }

    // The pool, for tests and the scene.
    const std::vector<Engine::Ref<LeaderboardListItem>>& Items() const { return leaderboardListItems; }
    // Rows shown now (active ones of the pool).
    int VisibleRows() const;
    bool IsLoading() const { return loading; }

private:
    Engine::Task<void> Load(GameMode mode, int stage);
    LeaderboardListItem* Row(std::size_t index);

    std::vector<Engine::Ref<LeaderboardListItem>> leaderboardListItems;  // row i of a list uses entry i
    // Set false by the overview on every showing and true on play; a quick-mode load holds it
    // true while its request runs; a competition list is not filled while it is true.
    bool isPlayed = false;
    bool loading = false;  // a load runs
};

}  // namespace Zorvik::Menu
