// Every competition, in the server's order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/competition/CompetitionItem.h"

namespace Zorvik::Services::Competition {

// The default constructor starts with an empty list and the text constructor with none, so a
// server without competitions can be told from a failure.
struct GetAllCompetitionsResponse {
    std::optional<std::vector<CompetitionItem>> competitionItems;  // absent on an error
    std::optional<std::string> errorMessage;

    GetAllCompetitionsResponse() : competitionItems(std::vector<CompetitionItem>{}) {}
    explicit GetAllCompetitionsResponse(std::string error) : errorMessage(std::move(error)) {}
    // Needs a record that has its list, as List provides by starting from the default constructor.
    void AddCompetitionItem(CompetitionItem competitionItem) {
        competitionItems->push_back(std::move(competitionItem));
    }
};

}  // namespace Zorvik::Services::Competition
