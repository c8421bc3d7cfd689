// The result of one competition run as it is posted.
#pragma once

#include <string>

namespace Zorvik::Services::Competition::Leaderboard {

struct AddRecordFormData {
    int UserId = 0;        // logged, never sent
    int TrackId = 0;       // competition track, a stage id
    int CompId = 0;        // competition (event) id
    std::string Time;      // raw driving time, "hh:mm:ss.fff"
    int ZorvikPoints = 0;  // drift points
    int CarId = 0;
    int Penalty = 0;          // s
    std::string FinalPoints;  // the final time, despite the name

    AddRecordFormData(int userId, int trackId, int compId, std::string time, int zorvikPoints, int carId, int penalty,
                      std::string finalPoints)
        : UserId(userId),
          TrackId(trackId),
          CompId(compId),
          Time(std::move(time)),
          ZorvikPoints(zorvikPoints),
          CarId(carId),
          Penalty(penalty),
          FinalPoints(std::move(finalPoints)) {}
};

}  // namespace Zorvik::Services::Competition::Leaderboard
