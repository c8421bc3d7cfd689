// The competition panel of the stage overview: finds the server's active competition and the
// period running in it, and pages through all periods of that competition, one track a page. Each
// page tells the overview which track is shown and whether it is the active period's page (only
// then may the player play); the shown track is what a competition run drives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/input/Button.h"
#include "screens/common/LoadingController.h"
#include "services/competition/trackperiod/TrackPeriodItem.h"

namespace Zorvik::Menu {

class CompetitionController : public Engine::Behaviour {
public:
    Engine::Event<int, const std::string&> OnChangeCompetitionPage;  // track id and name; (0, "") without pages
    Engine::Event<bool> OnActiveCompetitionPage;                     // the page shown is the active period's
    Engine::Ref<Quillfen::Input::Button> nextButton;
    Engine::Ref<Quillfen::Input::Button> PrevButton;
    Engine::Ref<LoadingController> loadingController;
    Engine::Ref<Engine::GameObject> pastCompetitionInfoObj;    // the page lies before the active period
    Engine::Ref<Engine::GameObject> futureCompetitionInfoObj;  // the page lies after it
    Engine::Ref<Engine::GameObject> nullCompetitionInfoObj;    // there is no period at all

    // Makes the panel visible and loads it; runs on without the caller waiting.
    void Show();
    void Hide();
    void NextCompetitionPage();
    void PrevCompetitionPage();

    // Backed by the preference store ("CompetitionNow", "CompetitionLevelNow"; default 0).
    static int ActiveCompetitionId();
    static void SetActiveCompetitionId(int id);
    static int ActiveTrackPeriodId();
    static void SetActiveTrackPeriodId(int id);

    // State, for the scene and tests.
    const std::vector<Services::Competition::TrackPeriod::TrackPeriodItem>& TrackPeriodItems() const {
        return trackPeriodItems;
    }
    int ShowingPageIdx() const { return showingPageIdx; }
    int ActiveTrackPeriodPageIdx() const { return activeTrackPeriodPageIdx; }
    bool IsLoading() const { return loading; }

    // The markers of a page: a the active page (-1 none), s the page shown.
    struct Markers {
        bool past = false;
        bool future = false;
        bool active = false;  // raised with OnActiveCompetitionPage
    };
    static Markers MarkersFor(int activePage, int shownPage);

protected:
    void Awake() override;

private:
    Engine::Task<void> Load();
    Engine::Task<int> GetActiveCompetionId();
    Engine::Task<void> GetActiveTrackPeriod();
    Engine::Task<void> GetAllTrackPeriodDatas();
    void SetCompetitionPage();
    void SetPagingUIs();

    std::vector<Services::Competition::TrackPeriod::TrackPeriodItem> trackPeriodItems;  // in the server's order
    int showingPageIdx = 0;                                                             // the page shown
    int activeTrackPeriodPageIdx = -1;  // the active period's page, -1 none
    bool loading = false;               // a load runs
};

}  // namespace Zorvik::Menu
