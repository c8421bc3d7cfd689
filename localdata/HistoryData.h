// One race in the local history, stored in "PlayerHistory_" + user name + ".json".
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Result.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "localdata/stage/StageId.h"

namespace Zorvik::LocalData {

class HistoryData {
public:
    HistoryData() = default;
    HistoryData(Engine::DateTime raceDate, Stage::StageId stageId, Engine::TimeSpan time, Engine::TimeSpan timeScore);

    // {"RaceDate":"2024-01-31 00:00:00.0000000","StageId":"STG101","Time":"00:01:23.4560000",
    //  "TimeScore":"..."}; the date in the engine's fixed round-trip form, whatever the locale.
    nlohmann::ordered_json ToJsonNode() const;
    std::string ToJson() const;
    static Engine::Result<HistoryData> FromJsonNode(const nlohmann::ordered_json& node);

    Engine::DateTime RaceDate;                      // local date of the race (time of day 00:00:00)
    Stage::StageId StageId = Stage::StageId::NONE;  // the stage raced
    Engine::TimeSpan Time;                          // final time of the run
    Engine::TimeSpan TimeScore;                     // score as a time span
};

}  // namespace Zorvik::LocalData
