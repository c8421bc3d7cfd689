// The player's past competition runs, in the server's order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/history/HistoryItem.h"

namespace Zorvik::Services::History {

struct GetHistoryCompetitionResponse {
    std::optional<std::vector<HistoryItem>> historyItems;  // absent on an error
    std::optional<std::string> errorMessage;

    GetHistoryCompetitionResponse() : historyItems(std::vector<HistoryItem>{}) {}
    explicit GetHistoryCompetitionResponse(std::string error) : errorMessage(std::move(error)) {}
    void AddHistoryItem(HistoryItem historyItem) { historyItems->push_back(std::move(historyItem)); }
};

}  // namespace Zorvik::Services::History
