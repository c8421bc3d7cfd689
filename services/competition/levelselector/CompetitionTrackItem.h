// One competition track of the server's list.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Competition::LevelSelector {

struct CompetitionTrackItem {
    int id = 0;  // a stage id
    std::optional<std::string> city;
    std::optional<std::string> location;

    CompetitionTrackItem(int id, std::optional<std::string> city, std::optional<std::string> location)
        : id(id), city(std::move(city)), location(std::move(location)) {}
};

}  // namespace Zorvik::Services::Competition::LevelSelector
