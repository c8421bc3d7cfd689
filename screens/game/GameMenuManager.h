// The driving scene's menu manager: sums the run's penalties, and at the finish stops the clock,
// waits half a second, switches off the car camera and the controls, freezes time and opens the
// result screen with the six values of the run. Offers the stage requirement popup.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/text/TimeSpan.h"
#include "framework/menu/MenuManager.h"

namespace Zorvik::Menu {

class GameMenuManager : public Quillfen::Menu::MenuManager {
public:
    // The scene's in-game manager, or null.
    static GameMenuManager* Instance();

    static constexpr float resultDelay = 0.5f;  // from the finish to the result screen (s)

    // What the requirement popup shows of a stage: its difficulty (1 easy, 2 medium, 3 hard) and
    // its required time as the server wrote it.
    struct StageRequirement {
        int difficulty = 0;
        std::string timeRequirement;
    };
    using RequirementSource = std::function<Engine::Task<std::optional<StageRequirement>>(int stageId)>;

    float totalPenaltyTime = 0.0f;                   // penalties of the run (s)
    std::map<int, float> mediumDifficultyReqPoints;  // stage id -> drift points of a medium stage
    std::map<int, float> hardDifficultyReqPoints;    // stage id -> drift points of a hard stage
    // Where the requirement popup takes a stage's difficulty and time from; empty: the lobby's
    // cache of the server's track list.
    RequirementSource requirementSource;

    GameMenuManager();

    void OnFinish(Engine::TimeSpan finalTime, Engine::TimeSpan rawTime);
    void OnReset();
    void OnPenaltyHit(float value);
    // The "stagerequirement" popup for the chosen stage; its confirmation frees the start.
    Engine::Task<void> ShowStageRequirementPopup();

    // From the finish until the next restart: the run can no longer be resumed.
    bool IsRunFinished() const { return runFinished; }
    // The finish is waiting for its result screen.
    bool IsResultPending() const { return pendingResult.IsRunning(); }
    // The best time and new-record flag of a finished run: the local record's previous best in
    // quick mode, none (the largest time span, false) in competition mode.
    static std::pair<Engine::TimeSpan, bool> PreviousBest(Engine::TimeSpan finalTime);

protected:
    void Start() override;

private:
    Engine::Routine ShowResultLater(Quillfen::Menu::MenuData data);
    Engine::Task<std::optional<StageRequirement>> RequirementFromServer(int stageId);

    bool runFinished = false;             // the finish has been reported, no restart since
    Engine::RoutineHandle pendingResult;  // the wait between the finish and the result screen
};

}  // namespace Zorvik::Menu
