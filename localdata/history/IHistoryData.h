// Read-only view of one race of a history (no class of the game implements it).
#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "localdata/stage/StageId.h"

namespace Zorvik::History {

class IHistoryData {
public:
    virtual ~IHistoryData() = default;
    virtual Engine::DateTime RaceDate() const = 0;   // local date of the race
    virtual Stage::StageId StageId() const = 0;      // the stage raced
    virtual Engine::TimeSpan Time() const = 0;       // final time
    virtual Engine::TimeSpan TimeScore() const = 0;  // score as a time span
};

}  // namespace Zorvik::History
