#include "screens/profile/HistoryCompetitionController.h"

#include "facade/SessionData.h"
#include "screens/profile/ProfileMenuPath.h"

namespace Zorvik::Menu {

std::string HistoryCompetitionController::Path() const { return std::string(MenuPath::Profile::HistoryCompetition); }

Engine::Task<std::optional<std::vector<Services::History::HistoryItem>>> HistoryCompetitionController::FetchHistory() {
    auto answer = co_await SessionData::GetHistoryCompetition();
    if (!answer || !answer->historyItems) co_return std::nullopt;
    co_return std::move(*answer->historyItems);
}

}  // namespace Zorvik::Menu
