/*
 * Reads track periods, either those of one competition or those running now. The two requests
 * differ in path and response type but share AddRow, which turns one JSON element into a
 * TrackPeriodItem for whichever response List is filling.
 */
#include "services/competition/trackperiod/TrackPeriodService.h"

#include "services/JsonFields.h"
#include "services/ServiceConnections.h"

namespace Zorvik::Services::Competition::TrackPeriod {
namespace {

// R needs just an AddTrackPeriodItem method. GetActiveTrackPeriodResponse appends through its
// optional list, so record must not come from the error constructor.
template <class R>
void AddRow(R& record, const nlohmann::json& e) {
    const int eventId = JsonFields::ReadRowInt(e, "event_id");
    auto eventName = JsonFields::ReadText(e, "event_name");
    const int trackId = JsonFields::ReadRowInt(e, "track_id");
    // The locals above are read in a fixed order before this call; the three texts read inside the
    // argument list have no set order among themselves.
    record.AddTrackPeriodItem(
        TrackPeriodItem(eventId, std::move(eventName), trackId, JsonFields::ReadText(e, "track_name"),
                        JsonFields::ReadText(e, "start_date"), JsonFields::ReadText(e, "end_date")));
}

}  // namespace

TrackPeriodService& TrackPeriodService::Instance() {
    static TrackPeriodService instance(ServiceConnections::Current().CompTrackPeriodServiceUrl);
    return instance;
}

TrackPeriodService::TrackPeriodService(std::string uri) : Service(std::move(uri), true) {}

// For eventId 12 the path is "event/period/getTrackPeriod?event=12".
Engine::Task<ServiceResult<GetTrackPeriodResponse>> TrackPeriodService::GetTrackPeriod(int eventId) {
    return List<GetTrackPeriodResponse>(
        {.label = "GetTrackPeriod",
         .path = std::string(TrackPeriodPath) + "/getTrackPeriod?event=" + std::to_string(eventId)},
        AddRow<GetTrackPeriodResponse>);
}

Engine::Task<ServiceResult<GetActiveTrackPeriodResponse>> TrackPeriodService::GetActiveTrackPeriod() {
    // The path segment is "getActiveTrack", the label "GetActiveTrackPeriod".
    return List<GetActiveTrackPeriodResponse>(
        {.label = "GetActiveTrackPeriod", .path = std::string(TrackPeriodPath) + "/getActiveTrack"},
        AddRow<GetActiveTrackPeriodResponse>);
}

}  // namespace Zorvik::Services::Competition::TrackPeriod
