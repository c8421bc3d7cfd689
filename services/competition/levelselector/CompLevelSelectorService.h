// Client of the server's competition-track area: every competition track and one by id.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "services/BaseResponse.h"
#include "services/Service.h"
#include "services/competition/levelselector/GetCompAllTracksResponse.h"
#include "services/competition/levelselector/GetCompTrackResponse.h"

namespace Zorvik::Services::Competition::LevelSelector {

using BaseResponse = Services::BaseResponse;

class CompLevelSelectorService : public Service {
public:
    static constexpr std::string_view CompLevelSelectorPath = "track/competition";

    static CompLevelSelectorService& Instance();
    // A client of its own on uri, with the bearer header.
    explicit CompLevelSelectorService(std::string uri);

    Engine::Task<ServiceResult<GetCompAllTracksResponse>> GetCompAllTracks();
    Engine::Task<ServiceResult<GetCompTrackResponse>> GetCompTrack(int trackId);
};

}  // namespace Zorvik::Services::Competition::LevelSelector
