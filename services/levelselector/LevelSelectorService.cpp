/*
 * Fetches the quick-mode tracks in one request without parameters. List gets a lambda that turns
 * one JSON element into a TrackItem and appends it to the response.
 */
#include "services/levelselector/LevelSelectorService.h"

#include "services/JsonFields.h"
#include "services/ServiceConnections.h"

namespace Zorvik::Services::LevelSelector {

LevelSelectorService& LevelSelectorService::Instance() {
    // The URL is taken at the first call and not looked up again for this client.
    static LevelSelectorService instance(ServiceConnections::Current().LevelSelectorServiceUrl);
    return instance;
}

LevelSelectorService::LevelSelectorService(std::string uri) : Service(std::move(uri), true) {}

Engine::Task<ServiceResult<GetAllTracksResponse>> LevelSelectorService::GetAllTracks() {
    return List<GetAllTracksResponse>(
        {.label = "GetAllTracks", .path = std::string(levelSelectorPath) + "/getAllTracks"},
        [](GetAllTracksResponse& r, const nlohmann::json& e) {
            // Both numbers are read before the item is built, so id always comes before
            // difficulty_level, and the texts follow.
            const int id = JsonFields::ReadRowInt(e, "id");
            const int difficulty = JsonFields::ReadRowInt(e, "difficulty_level");
            r.AddTrackItem(TrackItem(id, JsonFields::ReadText(e, "city"), JsonFields::ReadText(e, "location"),
                                     difficulty, JsonFields::ReadText(e, "time_unlocked_requirement")));
        });
}

}  // namespace Zorvik::Services::LevelSelector
