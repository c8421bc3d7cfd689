// A process-wide cache of the server's track list, filled by the first lookup, with a stage's
// required time and difficulty. The in-game requirement popup fills itself from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"

namespace Zorvik::Menu {

class StageRequirementData {
public:
    StageRequirementData() = delete;

    struct StageData {
        int Id = 0;  // the track id (= stage id)
        std::string City;
        std::string TimeRequirement;  // the track's required time as the server sent it
        std::string Location;
        int Difficulty = 0;  // StageDifficulty value
    };

    // Fills the cache when it is empty; fails (the cache stays empty) when the list cannot be had.
    static Engine::Task<void> InitializeDataAsync();
    static Engine::Task<std::vector<StageData>> GetStageDatas();
    static Engine::Task<std::optional<std::string>> GetTimeRequirement(int id);
    static Engine::Task<std::optional<std::string>> GetTimeRequirement(std::string idStr);
    // -1 for a stage the list does not know.
    static Engine::Task<int> GetDifficulty(int id);
    static Engine::Task<int> GetDifficulty(std::string idStr);

    // Forgets the cache (tests).
    static void Clear();

private:
    static std::vector<StageData>& stageRequirementDatas();
    static const StageData* Find(int id);
};

}  // namespace Zorvik::Menu
