// The keys of a stage definition; their value names are the JSON member names.
#pragma once

namespace Zorvik::Stage {

enum class StageParameter : int {
    Id = 0,
    Name = 1,
    Description = 2,
    Minute = 3,
    Second = 4,
    ConesData = 5,
    StartPosition = 6,
    FinishPosition = 7,
};

}  // namespace Zorvik::Stage
