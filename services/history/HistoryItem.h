// One past run of the player; every value is a text as the server sent it.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::History {

struct HistoryItem {
    std::optional<std::string> race_date;
    std::optional<std::string> track_name;
    std::optional<std::string> time;
    std::optional<std::string> final_points;  // the final time

    HistoryItem(std::optional<std::string> race_date, std::optional<std::string> track_name,
                std::optional<std::string> time, std::optional<std::string> final_points)
        : race_date(std::move(race_date)),
          track_name(std::move(track_name)),
          time(std::move(time)),
          final_points(std::move(final_points)) {}
};

}  // namespace Zorvik::Services::History
