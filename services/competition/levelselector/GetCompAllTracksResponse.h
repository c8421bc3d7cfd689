// Every competition track, in the server's order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/competition/levelselector/CompetitionTrackItem.h"

namespace Zorvik::Services::Competition::LevelSelector {

struct GetCompAllTracksResponse {
    std::optional<std::vector<CompetitionTrackItem>> competitionTrackItems;  // absent on an error
    std::optional<std::string> errorMessage;

    // Starts with a present but empty list, so a competition without tracks can be told from an
    // error, where the list is absent.
    GetCompAllTracksResponse() : competitionTrackItems(std::vector<CompetitionTrackItem>{}) {}
    explicit GetCompAllTracksResponse(std::string error) : errorMessage(std::move(error)) {}
    // Requires a present list, so call it just on a default-constructed response. Items are
    // appended, which keeps the order of the calls.
    void AddCompetitionTrackItem(CompetitionTrackItem item) { competitionTrackItems->push_back(std::move(item)); }
};

}  // namespace Zorvik::Services::Competition::LevelSelector
