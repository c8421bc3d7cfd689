/*
 * Fetches the competition tracks, either as a list or singly by id. List gets a lambda that
 * appends one element to the response, and Map gets one that builds the whole response from a
 * single JSON object. Both are reads, so they leave the request method at its default in Call.
 */
#include "services/competition/levelselector/CompLevelSelectorService.h"

#include "services/JsonFields.h"
#include "services/ServiceConnections.h"

namespace Zorvik::Services::Competition::LevelSelector {

CompLevelSelectorService& CompLevelSelectorService::Instance() {
    // Built on the first call and kept for the rest of the run, with the URL configured at that
    // moment.
    static CompLevelSelectorService instance(ServiceConnections::Current().CompLevelSelectorServiceUrl);
    return instance;
}

CompLevelSelectorService::CompLevelSelectorService(std::string uri) : Service(std::move(uri), true) {}

Engine::Task<ServiceResult<GetCompAllTracksResponse>> CompLevelSelectorService::GetCompAllTracks() {
    return List<GetCompAllTracksResponse>(
        {.label = "GetCompAllTracks", .path = std::string(CompLevelSelectorPath) + "/getCompAllTracks"},
        [](GetCompAllTracksResponse& r, const nlohmann::json& e) {
            // This walk tolerates bare elements: they give a track with id 0 and no texts.
            r.AddCompetitionTrackItem(CompetitionTrackItem(
                JsonFields::ReadInt(e, "id"), JsonFields::ReadText(e, "city"), JsonFields::ReadText(e, "location")));
        });
}

Engine::Task<ServiceResult<GetCompTrackResponse>> CompLevelSelectorService::GetCompTrack(int trackId) {
    return Map<GetCompTrackResponse>(
        {.label = "GetCompTrack",
         .path = std::string(CompLevelSelectorPath) + "/getCompTrack?id=" + std::to_string(trackId)},
        [](const nlohmann::json& o) {
            // Starts from the default constructor, so errorMessage is absent until the reply is
            // read.
            GetCompTrackResponse r;
            r.id = JsonFields::ReadInt(o, "id");
            r.city = JsonFields::ReadText(o, "city");
            r.location = JsonFields::ReadText(o, "location");
            // The server's own error text is carried along with the fields, so a response built
            // here can still report an error.
            r.errorMessage = JsonFields::ReadText(o, "errorMessage");
            return r;
        });
}

}  // namespace Zorvik::Services::Competition::LevelSelector
