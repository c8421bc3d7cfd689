// The ranking of a whole competition, in the server's order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/competition/leaderboard/UserRecordOnCompetitionItem.h"

namespace Zorvik::Services::Competition::Leaderboard {

struct GetAllRankByCompIdResponse {
    std::optional<std::vector<UserRecordOnCompetitionItem>> userRecordOnCompetitionItems;  // absent on an error
    std::optional<std::string> errorMessage;

    GetAllRankByCompIdResponse() : userRecordOnCompetitionItems(std::vector<UserRecordOnCompetitionItem>{}) {}
    explicit GetAllRankByCompIdResponse(std::string error) : errorMessage(std::move(error)) {}
    void AddUserRecordOnCompetitionItem(UserRecordOnCompetitionItem item) {
        userRecordOnCompetitionItems->push_back(std::move(item));
    }
};

}  // namespace Zorvik::Services::Competition::Leaderboard
