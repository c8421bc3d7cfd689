// The profile's tab of the player's past competition races.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/profile/HistoryListController.h"

namespace Zorvik::Menu {

class HistoryCompetitionController : public HistoryListController {
public:
    std::string Path() const override;
    // Loads the list; runs on without the caller waiting.
    void GetHistoryCompetitionData() { (void)LoadHistory(); }

protected:
    Engine::Task<std::optional<std::vector<Services::History::HistoryItem>>> FetchHistory() override;
};

}  // namespace Zorvik::Menu
