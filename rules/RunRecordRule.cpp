#include "rules/RunRecordRule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zorvik::Rules {

namespace {

// A drift step is due once less than this is left of its countdown, and the countdown runs on
// float frame times: a step never takes less drifting than this (s).
constexpr double kShortestDriftStepSeconds = 0.299;
// A step may already be due when a run starts, and another when the first drift begins.
constexpr std::int64_t kStepsDueAtStart = 2;
// Both time texts are cut (not rounded) to milliseconds, each less than 1 ms below its value (ms).
constexpr double kTextCutMs = 2.0;

// Distance from a float clock at about this many seconds to the next float above it (s).
double ClockUlpSeconds(double seconds) {
    // A little above the value, so that a value near a power of two takes the coarser step.
    const float clock = static_cast<float>(seconds * 1.01 + 1.0);
    return static_cast<double>(std::nextafter(clock, std::numeric_limits<float>::infinity()) - clock);
}

RunRefusal Refuse(std::string field, std::string reason) { return {std::move(field), std::move(reason)}; }

}  // namespace

double RunRecordRule::FinalMs(std::int64_t rawMs, std::int64_t penaltySeconds, std::int64_t driftPoints) {
    return static_cast<double>(rawMs) + static_cast<double>(penaltySeconds) * 1000.0 -
           static_cast<double>(driftPoints) * 1000.0 / kDriftPointsPerSecond;
}

std::int64_t RunRecordRule::RawMsFor(std::int64_t finalMs, std::int64_t penaltySeconds, std::int64_t driftPoints) {
    return static_cast<std::int64_t>(
        std::llround(static_cast<double>(finalMs) - FinalMs(0, penaltySeconds, driftPoints)));
}

std::int64_t RunRecordRule::MostDriftPoints(std::int64_t rawMs) {
    const auto steps = static_cast<std::int64_t>(static_cast<double>(rawMs) / 1000.0 / kShortestDriftStepSeconds);
    return (steps + kStepsDueAtStart) * kDriftStepPoints;
}

double RunRecordRule::ToleranceMs(std::int64_t rawMs, std::int64_t penaltySeconds) {
    // Per frame the raw and the final clock each round once (half a step each); every hit and
    // every drift payout rounds the final clock once more. The clocks never exceed raw + penalty.
    const double frames = static_cast<double>(rawMs) / 1000.0 / kShortestFrameSeconds;
    const double additions = static_cast<double>(penaltySeconds / kPenaltyStepSeconds) +
                             static_cast<double>(MostDriftPoints(rawMs) / kDriftStepPoints);
    const double ulp = ClockUlpSeconds(static_cast<double>(rawMs) / 1000.0 + static_cast<double>(penaltySeconds));
    return kTextCutMs + (frames + additions) * ulp * 1000.0;
}

std::optional<RunRefusal> RunRecordRule::Check(const PostedRun& run, std::int64_t minimumRawMs) {
    if (run.rawMs < 0 || run.rawMs > kLongestRunMs) return Refuse("time", "raw time is out of range");
    if (run.finalMs < 0 || run.finalMs > kLongestRunMs) return Refuse("final_points", "final time is out of range");
    if (run.penaltySeconds < 0 || run.penaltySeconds * 1000 > kLongestRunMs) {
        return Refuse("penalty", "penalty is out of range");
    }
    if (run.penaltySeconds % kPenaltyStepSeconds != 0) {
        return Refuse("penalty", "penalty is not a whole number of 5 s hits");
    }
    if (run.driftPoints < 0 || run.driftPoints > MostDriftPoints(run.rawMs)) {
        return Refuse("zorvik_points", "more drift points than the raw time can score");
    }
    if (run.rawMs < minimumRawMs) {
        return Refuse("time", "raw time is shorter than driving the course at the car's top speed");
    }
    // A bonus can be lost, never gained (one that would take the final time below zero is cut
    // there, and the clock ignores a payout while it stands): the final time lies between the
    // whole bonus taken off and none.
    const double tolerance = ToleranceMs(run.rawMs, run.penaltySeconds);
    const double lowest = std::max(0.0, FinalMs(run.rawMs, run.penaltySeconds, run.driftPoints)) - tolerance;
    const double highest = FinalMs(run.rawMs, run.penaltySeconds, 0) + tolerance;
    const auto final = static_cast<double>(run.finalMs);
    if (final < lowest || final > highest) {
        return Refuse("final_points", "final time does not equal time + penalty - drift points / 400 s");
    }
    return std::nullopt;
}

}  // namespace Zorvik::Rules
