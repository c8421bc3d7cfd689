// What a finished run can post: the one rule the backend refuses records by and the game's own
// posts keep. A run's final time is its raw time plus 5 s per hit minus its drift points / 400 s.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zorvik::Rules {

// One run as it travels in a record post, in the units of its texts.
struct PostedRun {
    std::int64_t rawMs = 0;           // raw driving time (ms)
    std::int64_t penaltySeconds = 0;  // penalty (s)
    std::int64_t driftPoints = 0;     // total drift points
    std::int64_t finalMs = 0;         // final time (ms)
};

// Why a run was refused: the field it names and a sentence for the client.
struct RunRefusal {
    std::string field;   // form field at fault
    std::string reason;  // plain English, names no value
};

class RunRecordRule {
public:
    static constexpr std::int64_t kPenaltyStepSeconds = 5;  // one hit of a cone, wall or monument (s)
    static constexpr std::int64_t kDriftStepPoints = 55;    // points of one drift step
    static constexpr double kDriftStepSeconds = 0.3;        // drifting per drift step (s)
    static constexpr double kDriftPointsPerSecond = 400.0;  // drift points worth one second of bonus
    // The game's time texts carry hours, minutes, seconds and milliseconds, never days (ms).
    static constexpr std::int64_t kLongestRunMs = 24LL * 3600 * 1000 - 1;
    // The clock runs on float seconds, one addition per frame; frames are taken to be no shorter
    // than this when bounding the clock's rounding (s).
    static constexpr double kShortestFrameSeconds = 0.001;

    // Nothing when the game could have posted the run. minimumRawMs is the least time the stage's
    // course can be driven in (0 when unknown).
    static std::optional<RunRefusal> Check(const PostedRun& run, std::int64_t minimumRawMs = 0);

    // The final time the game reaches for these values (ms, before its texts cut it to ms).
    static double FinalMs(std::int64_t rawMs, std::int64_t penaltySeconds, std::int64_t driftPoints);
    // The raw time (ms) that gives this final time with these penalty and drift points: how a
    // tool or a test makes a run that keeps the rule.
    static std::int64_t RawMsFor(std::int64_t finalMs, std::int64_t penaltySeconds, std::int64_t driftPoints);
    // How far a posted final time may lie from FinalMs: the texts' cut to milliseconds and the
    // float clock's rounding over the run (ms).
    static double ToleranceMs(std::int64_t rawMs, std::int64_t penaltySeconds);
    // The most drift points a run of this raw time can score.
    static std::int64_t MostDriftPoints(std::int64_t rawMs);
};

}  // namespace Zorvik::Rules
