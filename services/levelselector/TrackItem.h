// One quick-mode track of the server's track list.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::LevelSelector {

struct TrackItem {
    int id = 0;                       // the stage id
    std::optional<std::string> city;  // display name of the city
    std::optional<std::string> location;
    int difficulty_level = 0;                              // StageDifficulty value
    std::optional<std::string> time_unlocked_requirement;  // time to beat, "hh:mm:ss"

    TrackItem(int id, std::optional<std::string> city, std::optional<std::string> location, int difficulty_level,
              std::optional<std::string> time_unlocked_requirement)
        : id(id),
          city(std::move(city)),
          location(std::move(location)),
          difficulty_level(difficulty_level),
          time_unlocked_requirement(std::move(time_unlocked_requirement)) {}
};

}  // namespace Zorvik::Services::LevelSelector
