/*
 * Turns the posting of a competition run and the reading of rankings into requests under one path,
 * and hands them to helpers inherited from Service. AddRecord packs the run into a multipart form
 * and ends in Succeeds. The two ranking reads go through List and share AddRow, which turns one
 * JSON element into one item of the response. Instance gives the shared client, while the public
 * constructor makes a separate one.
 */
#include "services/competition/leaderboard/CompLeaderboardService.h"

#include "services/JsonFields.h"
#include "services/ServiceConnections.h"

namespace Zorvik::Services::Competition::Leaderboard {
namespace {

// Serves both ranking responses without a common base: R just needs
// AddUserRecordOnCompetitionItem. In GetAllRankByCompIdResponse that method appends through the
// optional list, so record must come from the default constructor, not the error one.
template <class R>
void AddRow(R& record, const nlohmann::json& e) {
    // C++ leaves the evaluation order of function arguments open, so reading into locals first
    // fixes it: rank is read first and final_points last.
    const int rank = JsonFields::ReadRowInt(e, "rank");
    auto trackName = JsonFields::ReadText(e, "track_name");
    auto username = JsonFields::ReadText(e, "username");
    auto time = JsonFields::ReadText(e, "time");
    const int penalty = JsonFields::ReadRowInt(e, "penalty");
    const int points = JsonFields::ReadRowInt(e, "zorvik_points");
    record.AddUserRecordOnCompetitionItem(UserRecordOnCompetitionItem(rank, std::move(trackName), std::move(username),
                                                                      std::move(time), penalty, points,
                                                                      JsonFields::ReadText(e, "final_points")));
}

}  // namespace

CompLeaderboardService& CompLeaderboardService::Instance() {
    // The URL is read once, on the first call; a later change to the current connections does not
    // reach this instance.
    static CompLeaderboardService instance(ServiceConnections::Current().CompLeaderboardServiceUrl);
    return instance;
}

CompLeaderboardService::CompLeaderboardService(std::string uri) : Service(std::move(uri), true) {}

Engine::Task<ServiceResult<BaseResponse>> CompLeaderboardService::AddRecord(AddRecordFormData form) {
    Call call{.label = "AddRecord", .method = "POST", .path = std::string(CompLeaderboardPath) + "/addRecord"};
    // The competition id is sent but not logged.
    call.logValues = {
        std::to_string(form.UserId), std::to_string(form.TrackId), form.Time,       std::to_string(form.ZorvikPoints),
        std::to_string(form.CarId),  std::to_string(form.Penalty), form.FinalPoints};
    // Numbers travel as decimal text, so a penalty of 5 is sent as "5". Time and FinalPoints are
    // copied rather than moved in both places, because the log values and the form each need them.
    call.content = Engine::Net::MultipartForm{{
        {"track_id", std::to_string(form.TrackId)},
        {"comp_id", std::to_string(form.CompId)},
        {"time", form.Time},
        {"zorvik_points", std::to_string(form.ZorvikPoints)},
        {"car_id", std::to_string(form.CarId)},
        {"penalty", std::to_string(form.Penalty)},
        {"final_points", form.FinalPoints},
    }};
    return Succeeds(std::move(call), "SUCCESS");
}

Engine::Task<ServiceResult<GetAllRankByCompIdResponse>> CompLeaderboardService::GetAllRankByCompId(int compId,
                                                                                                   int offset) {
    // With compId 7 and offset 20 the path is "competition/getAllRankByCompId?comp=7&offset=20".
    return List<GetAllRankByCompIdResponse>({.label = "GetAllRankByCompId",
                                             .path = std::string(CompLeaderboardPath) + "/getAllRankByCompId?comp=" +
                                                     std::to_string(compId) + "&offset=" + std::to_string(offset)},
                                            AddRow<GetAllRankByCompIdResponse>);
}

Engine::Task<ServiceResult<GetAllRankByTrackIdResponse>> CompLeaderboardService::GetAllRankByTrackId(int trackId,
                                                                                                     int offset) {
    return List<GetAllRankByTrackIdResponse>({.label = "GetAllRankByTrackId",
                                              .path = std::string(CompLeaderboardPath) + "/getAllRankByTrackId?track=" +
                                                      std::to_string(trackId) + "&offset=" + std::to_string(offset)},
                                             AddRow<GetAllRankByTrackIdResponse>);
}

}  // namespace Zorvik::Services::Competition::Leaderboard
