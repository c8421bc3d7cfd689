// The server's list of quick-mode tracks, in its order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/levelselector/TrackItem.h"

namespace Zorvik::Services::LevelSelector {

struct GetAllTracksResponse {
    std::optional<std::vector<TrackItem>> trackItems;  // absent on an error
    std::optional<std::string> errorMessage;

    GetAllTracksResponse() : trackItems(std::vector<TrackItem>{}) {}
    explicit GetAllTracksResponse(std::string error) : errorMessage(std::move(error)) {}
    void AddTrackItem(TrackItem trackItem) { trackItems->push_back(std::move(trackItem)); }
};

}  // namespace Zorvik::Services::LevelSelector
