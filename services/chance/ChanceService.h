// Client of the server's chance area: read the chances left, ask whether the player may take
// part, and spend one chance before a competition run.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "services/BaseResponse.h"
#include "services/Service.h"
#include "services/chance/GetChanceResponse.h"

namespace Zorvik::Services::Chance {

using BaseResponse = Services::BaseResponse;

class ChanceService : public Service {
public:
    static constexpr std::string_view chancePath = "chance";

    static ChanceService& Instance();
    // A client of its own on uri, with the bearer header.
    explicit ChanceService(std::string uri);

    Engine::Task<ServiceResult<GetChanceResponse>> GetChance();
    Engine::Task<ServiceResult<BaseResponse>> IsEligible();
    Engine::Task<ServiceResult<BaseResponse>> UseChance();
};

}  // namespace Zorvik::Services::Chance
