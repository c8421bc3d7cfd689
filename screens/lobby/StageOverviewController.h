// The stage overview ("stageoverview"): one stage before a run, with its 3D overview model, name,
// leaderboard and the play button. Quick mode (from stage select) steps between stages with the
// arrows and plays at once; competition mode (from the home screen) pages through the active
// competition's periods, shows the chances left and spends one before the run.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuController.h"
#include "screens/lobby/CompetitionController.h"
#include "screens/lobby/LeaderboardController.h"

namespace Zorvik::Menu {

class StageOverviewController : public Quillfen::Menu::MenuController {
public:
    static constexpr std::string_view kPath = "stageoverview";
    static constexpr std::string_view kOverviewFolder = "Prefabs/StageOverview";  // models by stage id
    static constexpr std::string_view kChanceText = "Kesempatan Tersisa : ";

    static StageOverviewController* Instance() { return instance.Get(); }

    // Scene settings.
    Engine::Ref<LeaderboardController> leaderboard;
    Engine::Ref<CompetitionController> competition;
    Engine::Ref<Engine::UI::Text> stageName;
    Engine::Ref<Engine::UI::Text> chanceText;
    Engine::Ref<Quillfen::Input::Button> playButton;
    Engine::Ref<Engine::GameObject> stageParent;  // the overview model goes under it
    Engine::Ref<Quillfen::Input::Button> nextStageBtn;
    Engine::Ref<Quillfen::Input::Button> prevStageBtn;
    Engine::Ref<Engine::GameObject> nextStageCompBtn;  // only shown or hidden here
    Engine::Ref<Engine::GameObject> prevStageCompBtn;

    std::string Path() const override { return std::string(kPath); }

    void OnPlayPressed();
    void OnNextStageButtonPressed();
    void OnPrevStageButtonPressed();
    void SetCompetitionLeaderboard(int trackPeriodId, const std::string& trackPeriodName);
    void SetPlayButtonAvailability(bool isOnActiveCompetitionPage);
    void SpawnStageOverview(const std::string& stageId);

    // "GameModeNow" holds 1.
    static bool IsOnCompetitionGameMode();
    static void SetOnCompetitionGameMode(bool on);

    // The stage after / before a stage id text: 1, 2, 3, 101 ... 603 and back; 0 for a text that
    // is not one or three characters long.
    static int NextStage(std::string_view stageNow);
    static int PrevStage(std::string_view stageNow);

    // State, for the scene and tests.
    const std::string& StageNow() const { return stageNow; }
    Engine::GameObject* StageOverview() const { return stageOverview.Get(); }
    bool IsUserEligible() const { return isUserEligible; }

protected:
    void OnAwake() override;
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;
    void OnClosed(const std::string& path) override;
    void OnDestroy() override;

private:
    Engine::Task<void> CheckStageButton();
    Engine::Task<void> GetUserEligibilty();
    Engine::Task<void> GetChance();
    Engine::Task<void> UseChance();
    void PlayGame();
    void StepTo(int stage);
    void SetPlayInput(bool on);
    // Whether stage select's unlock rules opened the stage.
    static bool IsStageOpened(int stage);

    std::string stageNow;                           // the quick-mode stage shown, decimal text
    Engine::Ref<Engine::GameObject> stageOverview;  // the model shown, or none
    bool isUserEligible = false;                    // the server's last answer
    bool gameStarting = false;                      // play loads the driving scene: nothing re-enables play
    int arrowCheck = 0;                             // the arrow check that runs now (a newer one wins)

    inline static Engine::Ref<StageOverviewController> instance;
};

}  // namespace Zorvik::Menu
