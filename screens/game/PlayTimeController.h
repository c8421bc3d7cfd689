// Adds a run's driving time to the player's total play time on the server: reads the total, adds
// the run and writes it back with the time of this last play.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/text/TimeSpan.h"

namespace Zorvik::Menu {

class PlayTimeController : public Engine::Behaviour {
public:
    // playTime: the run's raw time as a server time text ("00:01:07.250"). False when the read or
    // the update did not succeed within the bounded repeats.
    Engine::Task<bool> StartUpdatePlayTime(std::string playTime);
    // The player's total, or none when it could not be read.
    Engine::Task<std::optional<Engine::TimeSpan>> GetPlayTime();
    Engine::Task<bool> UpdatePlaytime(Engine::TimeSpan totalPlaytime);
};

}  // namespace Zorvik::Menu
