/*
 * Describes three requests under the chance path and leaves sending, logging and failure handling
 * to the base class. GetChance maps a JSON object to a record, while the other two only look for a
 * word in the body.
 */
#include "services/chance/ChanceService.h"

#include "services/JsonFields.h"
#include "services/ServiceConnections.h"

namespace Zorvik::Services::Chance {

ChanceService& ChanceService::Instance() {
    // The address is read on the first call only, so the target and backend must be set before it.
    static ChanceService instance(ServiceConnections::Current().ChanceServiceUrl);
    return instance;
}

ChanceService::ChanceService(std::string uri) : Service(std::move(uri), true) {}

Engine::Task<ServiceResult<GetChanceResponse>> ChanceService::GetChance() {
    return Map<GetChanceResponse>({.label = "GetChance", .path = std::string(chancePath) + "/getChance"},
                                  [](const nlohmann::json& o) {
                                      // Runs inside the try block of Map, so an exception thrown
                                      // here becomes a result with status 410.
                                      GetChanceResponse r;
                                      r.id = JsonFields::ReadInt(o, "id");
                                      r.chance = JsonFields::ReadInt(o, "chance");
                                      r.last_play = JsonFields::ReadText(o, "last_play");
                                      r.errorMessage = JsonFields::ReadText(o, "errorMessage");
                                      return r;
                                  });
}

Engine::Task<ServiceResult<BaseResponse>> ChanceService::IsEligible() {
    // The body is upper-cased before the search, so a plain "true" counts as success.
    return Succeeds({.label = "IsEligible", .path = std::string(chancePath) + "/isEligible"}, "TRUE");
}

Engine::Task<ServiceResult<BaseResponse>> ChanceService::UseChance() {
    return Succeeds({.label = "UseChance", .path = std::string(chancePath) + "/useChance"}, "SUCCESS");
}

}  // namespace Zorvik::Services::Chance
