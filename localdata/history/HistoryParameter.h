// The keys of an entry of a read-only history text; their value names are the JSON member names.
#pragma once

namespace Zorvik::History {

enum class HistoryParameter : int {
    StageId = 0,
    RaceDate = 1,
    Time = 2,
    TimeScore = 3,
    TrackName = 4,
};

}  // namespace Zorvik::History
