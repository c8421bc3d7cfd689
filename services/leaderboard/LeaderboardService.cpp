/*
 * Posts quick-mode runs and reads back records, a track's leaderboard and the favourite car, under
 * one path. AddRecord ends in Succeeds, the two record lists go through List with their own row
 * lambdas, and GetFavoriteCar uses Map for its single object. The requests differ in what they
 * log, which is set on the Call before it is moved into the helper.
 */
#include "services/leaderboard/LeaderboardService.h"

#include "services/JsonFields.h"
#include "services/ServiceConnections.h"

namespace Zorvik::Services::Leaderboard {

LeaderboardService& LeaderboardService::Instance() {
    // Initialised on first use, and C++ makes that initialisation happen once even when threads
    // race to it.
    static LeaderboardService instance(ServiceConnections::Current().LeaderboardServiceUrl);
    return instance;
}

LeaderboardService::LeaderboardService(std::string uri) : Service(std::move(uri), true) {}

Engine::Task<ServiceResult<BaseResponse>> LeaderboardService::AddRecord(AddRecordFormData form) {
    // Designated initializers must follow the order of Call's members, so label, method and path
    // cannot be swapped around.
    Call call{.label = "AddRecord", .method = "POST", .path = std::string(LeaderboardPath) + "/addRecord"};
    // The values are listed by position without names, so their order is what tells a reader of
    // the log which is which: user, track, time, points, car, penalty, final time.
    call.logValues = {
        std::to_string(form.UserId), std::to_string(form.TrackId), form.Time,       std::to_string(form.ZorvikPoints),
        std::to_string(form.CarId),  std::to_string(form.Penalty), form.FinalPoints};
    // The user id is left out of the form and appears just in the log values above. The key
    // "final_points" carries the final time, not a score.
    call.content = Engine::Net::MultipartForm{{
        {"track_id", std::to_string(form.TrackId)},
        {"time", form.Time},
        {"zorvik_points", std::to_string(form.ZorvikPoints)},
        {"car_id", std::to_string(form.CarId)},
        {"penalty", std::to_string(form.Penalty)},
        {"final_points", form.FinalPoints},
    }};
    return Succeeds(std::move(call), "SUCCESS");
}

Engine::Task<ServiceResult<GetRecordOnTrackResponse>> LeaderboardService::GetRecordOnTrack(int trackId, int offset) {
    // Track 3 with offset 10 gives "race/getRecordOnTrack?track=3&offset=10".
    Call call{.label = "GetRecordOnTrack",
              .path = std::string(LeaderboardPath) + "/getRecordOnTrack?track=" + std::to_string(trackId) +
                      "&offset=" + std::to_string(offset)};
    // Both switches are needed to keep this request out of the log, as the header promises;
    // clearing one would leave the other at its default.
    call.logBefore = false;
    call.logBody = false;
    return List<GetRecordOnTrackResponse>(std::move(call), [](GetRecordOnTrackResponse& r, const nlohmann::json& e) {
        const int rank = JsonFields::ReadRowInt(e, "rank");
        // The key is "track" here but "track_name" in the leaderboard rows below, so the two row
        // lambdas cannot simply be merged.
        auto track = JsonFields::ReadText(e, "track");
        auto time = JsonFields::ReadText(e, "time");
        const int penalty = JsonFields::ReadRowInt(e, "penalty");
        const int points = JsonFields::ReadRowInt(e, "zorvik_points");
        r.AddRecordOnTrackItem(RecordOnTrackItem(rank, std::move(track), std::move(time), penalty, points,
                                                 JsonFields::ReadText(e, "final_points")));
    });
}

Engine::Task<ServiceResult<GetAllUserRecordOnTrackResponse>> LeaderboardService::GetAllUserRecordOnTrack(int trackId,
                                                                                                         int offset) {
    // The label is the shorter "GetRecord", which matches neither the method nor the path; the
    // full name stands in bodyHead.
    Call call{.label = "GetRecord",
              .path = std::string(LeaderboardPath) + "/getAllUserRecordOnTrack?track=" + std::to_string(trackId) +
                      "&offset=" + std::to_string(offset)};
    call.bodyHead = [] { return std::string("GetAllUserRecordOnTrack message : \n"); };
    return List<GetAllUserRecordOnTrackResponse>(std::move(call), [](GetAllUserRecordOnTrackResponse& r,
                                                                     const nlohmann::json& e) {
        // Unlike the player's own records, these rows also carry a username, since they belong to
        // different players.
        const int rank = JsonFields::ReadRowInt(e, "rank");
        auto track = JsonFields::ReadText(e, "track_name");
        auto username = JsonFields::ReadText(e, "username");
        auto time = JsonFields::ReadText(e, "time");
        const int penalty = JsonFields::ReadRowInt(e, "penalty");
        const int points = JsonFields::ReadRowInt(e, "zorvik_points");
        r.AddUserRecordOnTrackItem(UserRecordOnTrackItem(rank, std::move(track), std::move(username), std::move(time),
                                                         penalty, points, JsonFields::ReadText(e, "final_points")));
    });
}

Engine::Task<ServiceResult<GetFavoriteCarResponse>> LeaderboardService::GetFavoriteCar() {
    return Map<GetFavoriteCarResponse>(
        {.label = "GetFavoriteCar", .path = std::string(LeaderboardPath) + "/getFavoriteCar"},
        [](const nlohmann::json& o) {
            GetFavoriteCarResponse r;
            // This reply uses camel-case keys, "carId" and "useCount", while the posted form uses
            // "car_id".
            r.carId = JsonFields::ReadInt(o, "carId");
            r.useCount = JsonFields::ReadInt(o, "useCount");
            // Copied from the reply, so an error text from the server reaches the caller in the
            // same field that the error constructor fills.
            r.errorMessage = JsonFields::ReadText(o, "errorMessage");
            return r;
        });
}

}  // namespace Zorvik::Services::Leaderboard
