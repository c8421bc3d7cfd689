// The periods running now, in the server's order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/competition/trackperiod/TrackPeriodItem.h"

namespace Zorvik::Services::Competition::TrackPeriod {

struct GetActiveTrackPeriodResponse {
    std::optional<std::vector<TrackPeriodItem>> trackPeriodItems;  // absent on an error
    std::optional<std::string> errorMessage;

    GetActiveTrackPeriodResponse() : trackPeriodItems(std::vector<TrackPeriodItem>{}) {}
    explicit GetActiveTrackPeriodResponse(std::string error) : errorMessage(std::move(error)) {}
    void AddTrackPeriodItem(TrackPeriodItem trackPeriodItem) {
        trackPeriodItems->push_back(std::move(trackPeriodItem));
    }
};

}  // namespace Zorvik::Services::Competition::TrackPeriod
