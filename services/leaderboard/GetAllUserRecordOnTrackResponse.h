// A track's leaderboard, in the server's order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/leaderboard/UserRecordOnTrackItem.h"

namespace Zorvik::Services::Leaderboard {

struct GetAllUserRecordOnTrackResponse {
    std::optional<std::vector<UserRecordOnTrackItem>> userRecordOnTrackItems;  // absent on an error
    std::optional<std::string> errorMessage;

    // An empty leaderboard is a present list of size 0; the error constructor leaves the list
    // absent instead.
    GetAllUserRecordOnTrackResponse() : userRecordOnTrackItems(std::vector<UserRecordOnTrackItem>{}) {}
    explicit GetAllUserRecordOnTrackResponse(std::string error) : errorMessage(std::move(error)) {}
    // Dereferences the optional without a test, so the response must be default-constructed. Rows
    // keep the order in which they are added.
    void AddUserRecordOnTrackItem(UserRecordOnTrackItem item) { userRecordOnTrackItems->push_back(std::move(item)); }
};

}  // namespace Zorvik::Services::Leaderboard
