// Client of the server's track-period area: the periods of one competition and those running now.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "services/BaseResponse.h"
#include "services/Service.h"
#include "services/competition/trackperiod/GetActiveTrackPeriodResponse.h"
#include "services/competition/trackperiod/GetTrackPeriodResponse.h"

namespace Zorvik::Services::Competition::TrackPeriod {

using BaseResponse = Services::BaseResponse;

class TrackPeriodService : public Service {
public:
    static constexpr std::string_view TrackPeriodPath = "event/period";

    static TrackPeriodService& Instance();
    // A client of its own on uri, with the bearer header.
    explicit TrackPeriodService(std::string uri);

    Engine::Task<ServiceResult<GetTrackPeriodResponse>> GetTrackPeriod(int eventId);
    Engine::Task<ServiceResult<GetActiveTrackPeriodResponse>> GetActiveTrackPeriod();
};

}  // namespace Zorvik::Services::Competition::TrackPeriod
