// Client of the server's competition (event) area: every competition, one by id, and the one
// active now.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "services/BaseResponse.h"
#include "services/Service.h"
#include "services/competition/GetActiveCompetitionResponse.h"
#include "services/competition/GetAllCompetitionsResponse.h"
#include "services/competition/GetCompetitionByIdResponse.h"

namespace Zorvik::Services::Competition {

using BaseResponse = Services::BaseResponse;

class CompetitionService : public Service {
public:
    static constexpr std::string_view CompetitionPath = "event";

    static CompetitionService& Instance();
    // A client of its own on uri, with the bearer header.
    explicit CompetitionService(std::string uri);

    Engine::Task<ServiceResult<GetAllCompetitionsResponse>> GetAllCompetitions();
    Engine::Task<ServiceResult<GetCompetitionByIdResponse>> GetCompetitionById(int compId);
    Engine::Task<ServiceResult<GetActiveCompetitionResponse>> GetActiveCompetition();
};

}  // namespace Zorvik::Services::Competition
