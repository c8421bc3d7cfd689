// Client of the server's competition leaderboard area: post a competition run, and the ranking of
// a competition or of one competition track.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "services/BaseResponse.h"
#include "services/Service.h"
#include "services/competition/leaderboard/AddRecordFormData.h"
#include "services/competition/leaderboard/GetAllRankByCompIdResponse.h"
#include "services/competition/leaderboard/GetAllRankByTrackIdResponse.h"

namespace Zorvik::Services::Competition::Leaderboard {

using BaseResponse = Services::BaseResponse;

class CompLeaderboardService : public Service {
public:
    static constexpr std::string_view CompLeaderboardPath = "competition";

    static CompLeaderboardService& Instance();
    // A client of its own on uri, with the bearer header.
    explicit CompLeaderboardService(std::string uri);

    Engine::Task<ServiceResult<BaseResponse>> AddRecord(AddRecordFormData addRecordFormData);
    Engine::Task<ServiceResult<GetAllRankByCompIdResponse>> GetAllRankByCompId(int compId, int offset);
    Engine::Task<ServiceResult<GetAllRankByTrackIdResponse>> GetAllRankByTrackId(int trackId, int offset);
};

}  // namespace Zorvik::Services::Competition::Leaderboard
