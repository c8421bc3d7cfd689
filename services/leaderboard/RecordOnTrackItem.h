// One of the signed-in player's own records on a track.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Leaderboard {

struct RecordOnTrackItem {
    int rank = 0;
    std::optional<std::string> track;
    std::optional<std::string> time;
    int penalty = 0;                          // s
    int driftScore = 0;                       // key "zorvik_points"
    std::optional<std::string> final_points;  // the final time, "mm:ss.fff"

    RecordOnTrackItem(int rank, std::optional<std::string> track, std::optional<std::string> time, int penalty,
                      int driftScore, std::optional<std::string> final_points)
        : rank(rank),
          track(std::move(track)),
          time(std::move(time)),
          penalty(penalty),
          driftScore(driftScore),
          final_points(std::move(final_points)) {}
};

}  // namespace Zorvik::Services::Leaderboard
