// One period of a competition: the competition track it opens and its span of dates.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Competition::TrackPeriod {

struct TrackPeriodItem {
    int event_id = 0;  // the competition
    std::optional<std::string> event_name;
    int track_id = 0;  // a stage id
    std::optional<std::string> track_name;
    std::optional<std::string> start_date;  // server's notation
    std::optional<std::string> end_date;

    TrackPeriodItem(int event_id, std::optional<std::string> event_name, int track_id,
                    std::optional<std::string> track_name, std::optional<std::string> start_date,
                    std::optional<std::string> end_date)
        : event_id(event_id),
          event_name(std::move(event_name)),
          track_id(track_id),
          track_name(std::move(track_name)),
          start_date(std::move(start_date)),
          end_date(std::move(end_date)) {}
};

}  // namespace Zorvik::Services::Competition::TrackPeriod
