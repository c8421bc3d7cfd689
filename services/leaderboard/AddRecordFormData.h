// The result of one quick-mode run as it is posted.
#pragma once

#include <string>

namespace Zorvik::Services::Leaderboard {

struct AddRecordFormData {
    int UserId = 0;        // logged, never sent
    int TrackId = 0;       // stage id
    std::string Time;      // raw driving time, "hh:mm:ss.fff"
    int ZorvikPoints = 0;  // drift points
    int CarId = 0;
    int Penalty = 0;          // s
    std::string FinalPoints;  // the final time, despite the name, "hh:mm:ss.fff"

    AddRecordFormData(int userId, int trackId, std::string time, int zorvikPoints, int carId, int penalty,
                      std::string finalPoints)
        : UserId(userId),
          TrackId(trackId),
          Time(std::move(time)),
          ZorvikPoints(zorvikPoints),
          CarId(carId),
          Penalty(penalty),
          FinalPoints(std::move(finalPoints)) {}
};

}  // namespace Zorvik::Services::Leaderboard
