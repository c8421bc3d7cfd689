/*
 * Adds one run's time to the total kept on the server by reading, adding and writing back.
 * StartUpdatePlayTime chains the other two methods and stops at the first failure, so nothing is
 * written unless both times could be parsed.
 */
#include "screens/game/PlayTimeController.h"

#include "engine/core/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/text/DateTime.h"
#include "facade/SessionData.h"
#include "screens/game/GameTexts.h"
#include "screens/game/ServerRepeats.h"

namespace Zorvik::Menu {

Engine::Task<bool> PlayTimeController::StartUpdatePlayTime(std::string playTime) {
    const std::optional<Engine::TimeSpan> run = Engine::TimeSpan::Parse(playTime);
    if (!run) {
        Engine::Log::Error("play time of the run cannot be read: " + playTime);
        co_return false;
    }
    std::optional<Engine::TimeSpan> total = co_await GetPlayTime();
    if (!total) co_return false;
    // A total of 1:00:00 and a run of 0:01:07.250 pass on 1:01:07.250.
    co_return co_await UpdatePlaytime(*total + *run);
}

Engine::Task<std::optional<Engine::TimeSpan>> PlayTimeController::GetPlayTime() {
    for (int attempt = 0; attempt < ServerRepeats::tries; ++attempt) {
        // Waits before each repeat but not before the first attempt, so neither an early success
        // nor the last failure costs an extra pause.
        if (attempt > 0) co_await Engine::DelayRealtime(ServerRepeats::pauseSeconds);
        const auto response = co_await SessionData::GetPlayTime();
        if (!response) continue;
        // A total that cannot be read is not taken for zero: that would overwrite the player's time.
        if (auto total = Engine::TimeSpan::Parse(response->total_playtime.value_or(""))) co_return total;
        Engine::Log::Error("total play time cannot be read: " + response->total_playtime.value_or(""));
    }
    co_return std::nullopt;
}

Engine::Task<bool> PlayTimeController::UpdatePlaytime(Engine::TimeSpan totalPlaytime) {
    for (int attempt = 0; attempt < ServerRepeats::tries; ++attempt) {
        if (attempt > 0) co_await Engine::DelayRealtime(ServerRepeats::pauseSeconds);
        // Taken anew for each attempt, so a repeat carries its own time.
        const std::string lastPlay = Menu::Game::GameTexts::LastPlay(Engine::DateTime::Now());
        const auto response =
            co_await SessionData::UpdatePlaytime(Menu::Game::GameTexts::PlayTime(totalPlaytime), lastPlay);
        // An answer alone is not enough: without isSuccess the update is tried again.
        if (response && response->isSuccess) co_return true;
    }
    co_return false;
}

}  // namespace Zorvik::Menu
