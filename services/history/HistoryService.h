// Client of the server's history area: the player's past quick-mode and competition runs, a page
// at a time.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "services/Service.h"
#include "services/history/GetHistoryCompetitionResponse.h"
#include "services/history/GetHistoryPersonalResponse.h"

namespace Zorvik::Services::History {

class HistoryService : public Service {
public:
    static constexpr std::string_view historyPath = "history";

    static HistoryService& Instance();
    // A client of its own on uri, with the bearer header.
    explicit HistoryService(std::string uri);

    Engine::Task<ServiceResult<GetHistoryPersonalResponse>> GetHistoryPersonal(int offset);
    Engine::Task<ServiceResult<GetHistoryCompetitionResponse>> GetHistoryCompetition(int offset);
};

}  // namespace Zorvik::Services::History
