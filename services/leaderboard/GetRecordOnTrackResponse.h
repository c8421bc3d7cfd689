// The signed-in player's own records on one track, in the server's order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/leaderboard/RecordOnTrackItem.h"

namespace Zorvik::Services::Leaderboard {

struct GetRecordOnTrackResponse {
    std::optional<std::vector<RecordOnTrackItem>> recordOnTrackItems;  // absent on an error
    std::optional<std::string> errorMessage;

    GetRecordOnTrackResponse() : recordOnTrackItems(std::vector<RecordOnTrackItem>{}) {}
    explicit GetRecordOnTrackResponse(std::string error) : errorMessage(std::move(error)) {}
    void AddRecordOnTrackItem(RecordOnTrackItem item) { recordOnTrackItems->push_back(std::move(item)); }
};

}  // namespace Zorvik::Services::Leaderboard
