/*
 * Turns the server's competition answers into records through the request pipeline of the base
 * class. The two single-competition calls share one reader and go through Map, while the full list
 * goes through List, which adds one item per array element.
 */
#include "services/competition/CompetitionService.h"

#include "services/JsonFields.h"
#include "services/ServiceConnections.h"

namespace Zorvik::Services::Competition {
namespace {

// R needs a default constructor and these five fields, which lets both single-competition records
// share the reader.
template <class R>
R ReadCompetition(const nlohmann::json& o) {
    R r;
    r.id = JsonFields::ReadInt(o, "id");
    r.event_name = JsonFields::ReadText(o, "event_name");
    r.date_start = JsonFields::ReadText(o, "date_start");
    r.date_end = JsonFields::ReadText(o, "date_end");
    r.errorMessage = JsonFields::ReadText(o, "errorMessage");
    return r;
}

}  // namespace

CompetitionService& CompetitionService::Instance() {
    // Created on first use with the address current at that moment; a later change of target does
    // not reach it.
    static CompetitionService instance(ServiceConnections::Current().CompetitionServiceUrl);
    return instance;
}

CompetitionService::CompetitionService(std::string uri) : Service(std::move(uri), true) {}

Engine::Task<ServiceResult<GetAllCompetitionsResponse>> CompetitionService::GetAllCompetitions() {
    // An exception while reading one element ends the loop in List: items already added are
    // dropped with the record, and the result has status 410.
    return List<GetAllCompetitionsResponse>(
        {.label = "GetAllCompetitions", .path = std::string(CompetitionPath) + "/getAllCompetitions"},
        [](GetAllCompetitionsResponse& r, const nlohmann::json& e) {
            const int id = JsonFields::ReadRowInt(e, "id");
            r.AddCompetitionItem(CompetitionItem(id, JsonFields::ReadText(e, "event_name"),
                                                 JsonFields::ReadText(e, "date_start"),
                                                 JsonFields::ReadText(e, "date_end")));
        });
}

Engine::Task<ServiceResult<GetCompetitionByIdResponse>> CompetitionService::GetCompetitionById(int compId) {
    return Map<GetCompetitionByIdResponse>(
        {.label = "GetCompetitionById",
         .path = std::string(CompetitionPath) + "/getCompetitionById?id=" + std::to_string(compId)},
        ReadCompetition<GetCompetitionByIdResponse>);
}

Engine::Task<ServiceResult<GetActiveCompetitionResponse>> CompetitionService::GetActiveCompetition() {
    return Map<GetActiveCompetitionResponse>(
        {.label = "GetActiveCompetition", .path = std::string(CompetitionPath) + "/getActiveCompetition"},
        ReadCompetition<GetActiveCompetitionResponse>);
}

}  // namespace Zorvik::Services::Competition
