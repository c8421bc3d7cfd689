// The difficulty of a stage: the last digit of a quick-mode stage id; its value names also form
// the stage display names (city, a space, the name).
#pragma once

#include <string>

namespace Zorvik::Stage {

enum class StageDifficulty : int {
    NONE = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
};

// The value name ("Easy"); a value outside the enumeration gives its decimal digits.
inline std::string StageDifficultyName(int value) {
    switch (value) {
        case 0:
            return "NONE";
        case 1:
            return "Easy";
        case 2:
            return "Medium";
        case 3:
            return "Hard";
        default:
            return std::to_string(value);
    }
}

}  // namespace Zorvik::Stage
