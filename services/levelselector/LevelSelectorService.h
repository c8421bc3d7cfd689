// Client of the server's track area: the list of every quick-mode track.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "services/BaseResponse.h"
#include "services/Service.h"
#include "services/levelselector/GetAllTracksResponse.h"

namespace Zorvik::Services::LevelSelector {

using BaseResponse = Services::BaseResponse;

class LevelSelectorService : public Service {
public:
    static constexpr std::string_view levelSelectorPath = "track";

    static LevelSelectorService& Instance();
    // A client of its own on uri, with the bearer header.
    explicit LevelSelectorService(std::string uri);

    Engine::Task<ServiceResult<GetAllTracksResponse>> GetAllTracks();
};

}  // namespace Zorvik::Services::LevelSelector
