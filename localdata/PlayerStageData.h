// Progress of one quick-mode stage on the device: open, completed and the best time.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Result.h"
#include "engine/text/TimeSpan.h"
#include "localdata/stage/StageId.h"

namespace Zorvik::LocalData {

class PlayerStageData {
public:
    PlayerStageData(Stage::StageId stageId, bool isStageUnlocked, bool isStageCompleted, Engine::TimeSpan bestTime);

    void UnlockStage() { IsStageUnlocked = true; }
    void MarkStageCompleted() { IsStageCompleted = true; }
    // Keeps time only when it is strictly shorter than the stored best time.
    void SetBestTIme(Engine::TimeSpan time);

    // {"StageId":"STG101","Unlocked":"True","Completed":"False","BestTime":"00:01:23.4560000"}
    nlohmann::ordered_json ToJsonNode() const;
    std::string ToJson() const;
    // One element of the stage file; any value that cannot be read fails.
    static Engine::Result<PlayerStageData> FromJsonNode(const nlohmann::ordered_json& node);

    Stage::StageId StageId;         // the stage this entry is for
    bool IsStageUnlocked = false;   // open for play
    bool IsStageCompleted = false;  // finished within the required time at least once
    Engine::TimeSpan BestTime;      // best final time; TimeSpan::MaxValue() when none yet
};

}  // namespace Zorvik::LocalData
