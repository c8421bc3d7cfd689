#include "app/RunReport.h"

#include "driving/core/GameManager.h"
#include "engine/core/Log.h"

namespace Zorvik::App {

std::string RunReport::Line(Engine::TimeSpan finalTime, Engine::TimeSpan rawTime) {
    return "Finish: final " + finalTime.ToString("mm\\:ss\\.fff") + ", raw " + rawTime.ToString("mm\\:ss\\.fff");
}

void RunReport::Watch() {
    Core::GameManager* run = Core::GameManager::Instance();
    if (!run) return;
    run->Finish.Subscribe(*run, [](Engine::TimeSpan finalTime, Engine::TimeSpan rawTime) {
        Engine::Log::Info(Line(finalTime, rawTime));
    });
}

}  // namespace Zorvik::App
