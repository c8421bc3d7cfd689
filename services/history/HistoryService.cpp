/*
 * Reads the player's past runs from two endpoints, one for personal and one for competition
 * history, starting at a given offset. Both replies have the same row shape, so one AddRow fills
 * either response through List.
 */
#include "services/history/HistoryService.h"

#include "services/JsonFields.h"
#include "services/ServiceConnections.h"

namespace Zorvik::Services::History {
namespace {

// Every value is a text, so a row that is a bare value gives a run with no texts.
template <class R>
void AddRow(R& record, const nlohmann::json& e) {
    record.AddHistoryItem(HistoryItem(JsonFields::ReadText(e, "race_date"), JsonFields::ReadText(e, "track_name"),
                                      JsonFields::ReadText(e, "time"), JsonFields::ReadText(e, "final_points")));
}

}  // namespace

HistoryService& HistoryService::Instance() {
    // Later calls return this same client, even if the configured URL has changed since.
    static HistoryService instance(ServiceConnections::Current().HistoryServiceUrl);
    return instance;
}

HistoryService::HistoryService(std::string uri) : Service(std::move(uri), true) {}

// An offset of 30 gives "history/getHistoryPersonal?offset=30"; the value is passed on without a
// range check here.
Engine::Task<ServiceResult<GetHistoryPersonalResponse>> HistoryService::GetHistoryPersonal(int offset) {
    return List<GetHistoryPersonalResponse>(
        {.label = "GetHistoryPersonal",
         .path = std::string(historyPath) + "/getHistoryPersonal?offset=" + std::to_string(offset)},
        AddRow<GetHistoryPersonalResponse>);
}

Engine::Task<ServiceResult<GetHistoryCompetitionResponse>> HistoryService::GetHistoryCompetition(int offset) {
    // The label and the path segment both use the short "GetHistoryComp", so look for that name
    // rather than the method's.
    Call call{.label = "GetHistoryComp",
              .path = std::string(historyPath) + "/getHistoryComp?offset=" + std::to_string(offset)};
    // Captures nothing, so it stays valid after this function has returned its task.
    call.bodyHead = [] { return std::string("GetHistoryCompetition message : \n"); };
    return List<GetHistoryCompetitionResponse>(std::move(call), AddRow<GetHistoryCompetitionResponse>);
}

}  // namespace Zorvik::Services::History
