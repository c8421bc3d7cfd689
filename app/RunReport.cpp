/*
 * Turns a finished run's times into one log line and ties that to the run controller's finish
 * event.
 */
#include "app/RunReport.h"

#include "driving/core/GameManager.h"
#include "engine/core/Log.h"

namespace Zorvik::App {

std::string RunReport::Line(Engine::TimeSpan finalTime, Engine::TimeSpan rawTime) {
    return "Finish: final " + finalTime.ToString("mm\\:ss\\.fff") + ", raw " + rawTime.ToString("mm\\:ss\\.fff");
}

std::string RunReport::Line(Engine::TimeSpan finalTime, Engine::TimeSpan rawTime, int requiredSeconds) {
    const Engine::TimeSpan required = Engine::TimeSpan::FromSeconds(requiredSeconds);
    // With 40 seconds required, 39.999 completes the stage and 40.000 does not.
    const bool completed = static_cast<double>(requiredSeconds) > finalTime.TotalSeconds();
    return Line(finalTime, rawTime) + ", required " + required.ToString("mm\\:ss\\.fff") +
           (completed ? ", completed" : ", not completed");
}

// Needs the controller to exist already, otherwise it does nothing. The required time is read when
// the run finishes, not when watching starts.
void RunReport::Watch() {
    Core::GameManager* run = Core::GameManager::Instance();
    if (!run) return;
    run->Finish.Subscribe(*run, [run](Engine::TimeSpan finalTime, Engine::TimeSpan rawTime) {
        Engine::Log::Info(Line(finalTime, rawTime, run->RequiredSeconds()));
    });
}

}  // namespace Zorvik::App
