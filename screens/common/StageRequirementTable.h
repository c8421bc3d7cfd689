// The point targets of the medium and hard stages: a medium stage opens its successor at its
// target, a hard stage needs its target (and its time) to open the next city. Stage select and the
// in-game requirement popup read this one table.
#pragma once

#include <optional>

namespace Zorvik::Menu {

class StageRequirementTable {
public:
    StageRequirementTable() = delete;

    // The drift point target of a medium stage (2, 102 ... 602), or none for any other id.
    static std::optional<float> MediumPoints(int stageId);
    // The drift point target of a hard stage (3, 103 ... 603), or none for any other id.
    static std::optional<float> HardPoints(int stageId);
};

}  // namespace Zorvik::Menu
