// Writes the result of each finished run of the driving scene to the log: final and raw time,
// the stage's required time and whether the run completed the stage.
#pragma once

#include <string>

#include "engine/text/TimeSpan.h"

namespace Zorvik::App {

class RunReport {
public:
    RunReport() = delete;

    // "Finish: final 00:31.420, raw 00:26.420".
    static std::string Line(Engine::TimeSpan finalTime, Engine::TimeSpan rawTime);
    // The same with the stage's required time and whether the run beat it (strictly below):
    // "Finish: final 00:31.420, raw 00:26.420, required 00:40.000, completed" (or "not completed").
    static std::string Line(Engine::TimeSpan finalTime, Engine::TimeSpan rawTime, int requiredSeconds);
    // Subscribes to the finish of the driving scene's run controller, when there is one.
    static void Watch();
};

}  // namespace Zorvik::App
