/*
 * Supplies the shared history list with the session's personal history under this tab's own menu
 * path.
 */
#include "screens/profile/HistoryQuickZorvikController.h"

#include "facade/SessionData.h"
#include "screens/profile/ProfileMenuPath.h"

namespace Zorvik::Menu {

std::string HistoryQuickZorvikController::Path() const { return std::string(MenuPath::Profile::HistoryQuickZorvik); }

Engine::Task<std::optional<std::vector<Services::History::HistoryItem>>> HistoryQuickZorvikController::FetchHistory() {
    auto answer = co_await SessionData::GetHistoryPersonal();
    // An answer without a list counts as a failed call, while an empty list is passed on as a
    // result.
    if (!answer || !answer->historyItems) co_return std::nullopt;
    co_return std::move(*answer->historyItems);
}

}  // namespace Zorvik::Menu
