// The tracks the backend serves, read from the game's stage definition files (one JSON per stage).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zorvik::Backend {

class StageCatalog {
public:
    struct Stage {
        int id = 0;                   // stage id, also the server's track id
        std::string name;             // display name ("Name")
        std::string city;             // the name without its difficulty word
        std::string location;         // "Description" when it is a text
        int difficulty = 0;           // last digit of the id: 1 easy, 2 medium, 3 hard
        int requiredSeconds = 0;      // "Minute" * 60 + "Second" (s)
        std::int64_t leastRawMs = 0;  // least time its course can be driven in (ms); 0 without a course
    };

    StageCatalog() = default;
    // Reads every file named after a stage id ("STG101", any extension) in the folder. Files
    // that cannot be read are skipped with a line in warnings; a missing folder is a warning too.
    static StageCatalog Load(const std::filesystem::path& folder, std::vector<std::string>& warnings);

    // Stages outside the competition range, by id.
    std::vector<Stage> QuickTracks() const;
    // Competition stages (901 to 907), by id.
    std::vector<Stage> CompetitionTracks() const;
    const Stage* Find(int id) const;
    // The stage's display name, or its id name ("STG101") when no file describes it.
    std::string TrackName(int id) const;

    // True for the values of the game's stage id enumeration.
    static bool IsStageId(int id);
    static bool IsCompetitionStage(int id);

private:
    std::vector<Stage> stages_;  // by id
};

}  // namespace Zorvik::Backend
