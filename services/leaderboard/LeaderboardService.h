// Client of the server's race area: post a quick-mode run, the player's own records on a track,
// a track's leaderboard and the player's favourite car.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "services/BaseResponse.h"
#include "services/Service.h"
#include "services/leaderboard/AddRecordFormData.h"
#include "services/leaderboard/GetAllUserRecordOnTrackResponse.h"
#include "services/leaderboard/GetFavoriteCarResponse.h"
#include "services/leaderboard/GetRecordOnTrackResponse.h"

namespace Zorvik::Services::Leaderboard {

using BaseResponse = Services::BaseResponse;

class LeaderboardService : public Service {
public:
    static constexpr std::string_view LeaderboardPath = "race";

    static LeaderboardService& Instance();
    // A client of its own on uri, with the bearer header.
    explicit LeaderboardService(std::string uri);

    Engine::Task<ServiceResult<BaseResponse>> AddRecord(AddRecordFormData addRecordFormData);
    // Writes nothing to the log.
    Engine::Task<ServiceResult<GetRecordOnTrackResponse>> GetRecordOnTrack(int trackId, int offset);
    Engine::Task<ServiceResult<GetAllUserRecordOnTrackResponse>> GetAllUserRecordOnTrack(int trackId, int offset);
    Engine::Task<ServiceResult<GetFavoriteCarResponse>> GetFavoriteCar();
};

}  // namespace Zorvik::Services::Leaderboard
