// One row of a track's leaderboard.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Leaderboard {

struct UserRecordOnTrackItem {
    // Taken from the server's row, not worked out from the item's place in the list.
    int rank = 0;
    std::optional<std::string> track;  // key "track_name"
    std::optional<std::string> username;
    std::optional<std::string> time;
    int penalty = 0;     // s
    int driftScore = 0;  // key "zorvik_points"
    // A text, not a number: AddRecord posts the final time under this same key.
    std::optional<std::string> final_points;

    // The three leading texts share a type, as do penalty and driftScore, so swapped arguments
    // would still compile; keep to the declared order.
    UserRecordOnTrackItem(int rank, std::optional<std::string> track, std::optional<std::string> username,
                          std::optional<std::string> time, int penalty, int driftScore,
                          std::optional<std::string> final_points)
        : rank(rank),
          track(std::move(track)),
          username(std::move(username)),
          time(std::move(time)),
          penalty(penalty),
          driftScore(driftScore),
          final_points(std::move(final_points)) {}
};

}  // namespace Zorvik::Services::Leaderboard
