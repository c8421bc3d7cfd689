// The profile's tab of the player's past quick-mode races.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/profile/HistoryListController.h"

namespace Zorvik::Menu {

class HistoryQuickZorvikController : public HistoryListController {
public:
    std::string Path() const override;
    // Loads the list; runs on without the caller waiting.
    void GetHistoryQuickZorvikData() { (void)LoadHistory(); }

protected:
    Engine::Task<std::optional<std::vector<Services::History::HistoryItem>>> FetchHistory() override;
};

}  // namespace Zorvik::Menu
