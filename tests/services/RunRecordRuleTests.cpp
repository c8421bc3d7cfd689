// The run record rule at its edges: what the tolerance lets through and where it stops, the lost
// bonus, the hit and drift bounds, and the course bound on courses whose shortest way is known.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "rules/CourseBound.h"
#include "rules/RunRecordRule.h"

namespace Zorvik::Rules {
namespace {

std::string Verdict(const PostedRun& run, std::int64_t least = 0) {
    const auto refusal = RunRecordRule::Check(run, least);
    return refusal ? refusal->field : "kept";
}

TEST(RunRecordRule, FinalTimesAroundTheSum) {
    // 60 s driven, 3 hits, 440 points (1.1 s): 73.900 s.
    const std::int64_t raw = 60'000;
    const double tolerance = RunRecordRule::ToleranceMs(raw, 15);
    ASSERT_GT(tolerance, 2.0);
    ASSERT_LT(tolerance, 500.0) << "a forged final must not gain more than half a second on a minute";
    const auto sum = static_cast<std::int64_t>(RunRecordRule::FinalMs(raw, 15, 440));
    EXPECT_EQ(sum, 73'900);
    const auto slack = static_cast<std::int64_t>(std::floor(tolerance));
    struct Case {
        std::int64_t finalMs;
        const char* verdict;
    };
    const Case cases[] = {
        {sum, "kept"},
        {sum - slack, "kept"},
        {sum - slack - 2, "final_points"},
        {sum - 1000, "final_points"},
        {75'000, "kept"},  // the whole bonus lost
        {75'000 + slack, "kept"},
        {75'000 + slack + 2, "final_points"},
        {raw, "final_points"},  // hits left out
    };
    for (const auto& c : cases) EXPECT_EQ(Verdict({raw, 15, 440, c.finalMs}), c.verdict) << c.finalMs;
}

TEST(RunRecordRule, ToleranceGrowsWithTheRunAndCoversTheTextsAlone) {
    EXPECT_GE(RunRecordRule::ToleranceMs(0, 0), 2.0);
    EXPECT_LT(RunRecordRule::ToleranceMs(0, 0), 3.0);
    EXPECT_LT(RunRecordRule::ToleranceMs(10'000, 0), RunRecordRule::ToleranceMs(100'000, 0));
    EXPECT_LT(RunRecordRule::ToleranceMs(30'000, 0), 70.0);
}

TEST(RunRecordRule, HitsDriftPointsAndMagnitudes) {
    const std::int64_t day = 24LL * 3600 * 1000;
    struct Case {
        const char* what;
        PostedRun run;
        const char* verdict;
    };
    const Case cases[] = {
        {"no hits, no drift", {45'000, 0, 0, 45'000}, "kept"},
        {"penalty of 4 s", {45'000, 4, 0, 49'000}, "penalty"},
        {"penalty of 12 s", {45'000, 12, 0, 57'000}, "penalty"},
        {"negative penalty", {45'000, -5, 0, 40'000}, "penalty"},
        {"drift points at the most 10 s can score",
         {10'000, 0, RunRecordRule::MostDriftPoints(10'000), 10'000},
         "kept"},
        {"one point more", {10'000, 0, RunRecordRule::MostDriftPoints(10'000) + 1, 10'000}, "zorvik_points"},
        {"raw time of a day", {day, 0, 0, day - 1}, "time"},
        {"final time of a day", {day - 1, 5, 0, day}, "final_points"},
        {"a final below zero", {1'000, 0, 0, -1}, "final_points"},
    };
    for (const auto& c : cases) EXPECT_EQ(Verdict(c.run), c.verdict) << c.what;
    // A drift bonus beyond the run cannot take the final time below zero, and the most a run can
    // score never pays more than its raw time.
    EXPECT_LT(RunRecordRule::MostDriftPoints(60'000) / RunRecordRule::kDriftPointsPerSecond, 60.0);
}

TEST(RunRecordRule, RawTimeAgainstTheCourse) {
    EXPECT_EQ(Verdict({5'000, 0, 0, 5'000}, 5'000), "kept");
    EXPECT_EQ(Verdict({4'999, 0, 0, 4'999}, 5'000), "time");
}

TEST(RunRecordRule, RawTimeForMakesRunsThatKeepIt) {
    for (const int points : {0, 55, 183, 1'100}) {
        for (const int penalty : {0, 5, 15}) {
            const std::int64_t final = 61'234;
            const std::int64_t raw = RunRecordRule::RawMsFor(final, penalty, points);
            EXPECT_EQ(Verdict({raw, penalty, points, final}), "kept") << points << " " << penalty;
        }
    }
}

// A cone whose pass line runs to the given side of its position, for a course along +z.
GroundPose Cone(double x, double z, bool lineToMinusX) { return {x, z, lineToMinusX ? 0.0 : 180.0}; }

TEST(CourseBound, TheAxesAreTheEnginesOwn) {
    // A start far out on a cone's pass line (to the cone's left as the engine turns it) and a
    // finish gate across that same point: nothing need be driven. A mirrored axis would put the
    // start 100 m off the line.
    for (const float yaw : {0.0f, 37.5f, 90.0f, 234.1f}) {
        const Engine::Quaternion q = Engine::Quaternion::Euler(0.0f, yaw, 0.0f);
        const Engine::Vector3 onLine = q * Engine::Vector3::Right() * -100.0f;
        const Engine::Vector3 gatePose =
            onLine - q * Engine::Vector3::Forward() * static_cast<float>(CourseBound::kFinishGateForward);
        const double distance =
            CourseBound::ShortestDistance({onLine.x, onLine.z, yaw}, {{0.0, 0.0, yaw}}, {gatePose.x, gatePose.z, yaw});
        EXPECT_NEAR(distance, 0.0, 1e-6) << yaw;
        // The same start on the cone's other side is the whole way round to its line.
        const double across = CourseBound::ShortestDistance({-onLine.x, -onLine.z, yaw}, {{0.0, 0.0, yaw}},
                                                            {gatePose.x, gatePose.z, yaw});
        EXPECT_GT(across, 90.0) << yaw;
    }
}

TEST(CourseBound, AStraightCourseIsItsLengthLessTheReach) {
    // Cones every 50 m along +z, their lines all to -x: the way is straight through them.
    std::vector<GroundPose> cones;
    for (int i = 1; i <= 4; ++i) cones.push_back(Cone(0.0, 50.0 * i, i % 2 == 0));
    const GroundPose start{0.0, 0.0, 0.0};
    const GroundPose finish{0.0, 250.0 - CourseBound::kFinishGateForward, 0.0};  // gate at z = 250
    const double reach = CourseBound::kCarReach;
    // Start to the first line, three gaps between lines, the last line to the gate: two reaches each.
    const double expected = 5 * (50.0 - 2 * reach);
    EXPECT_NEAR(CourseBound::ShortestDistance(start, cones, finish), expected, 1e-9);
    const double fastest = CourseBound::kTopSpeedKmh / 3.6 * CourseBound::kSpeedMargin;
    EXPECT_EQ(CourseBound::LeastMilliseconds(expected), static_cast<std::int64_t>(expected / fastest * 1000.0));
}

TEST(CourseBound, LinesThatCrossCostNothingBetweenThem) {
    // Two cones side by side whose lines point at each other: the car may touch both at once.
    const std::vector<GroundPose> facing = {Cone(10.0, 50.0, true), Cone(-10.0, 50.0, false)};
    const std::vector<GroundPose> one = {Cone(10.0, 50.0, true)};
    const GroundPose start{0.0, 0.0, 0.0};
    const GroundPose finish{0.0, 100.0, 0.0};
    EXPECT_NEAR(CourseBound::ShortestDistance(start, facing, finish), CourseBound::ShortestDistance(start, one, finish),
                1e-9);
    EXPECT_EQ(CourseBound::LeastMilliseconds(-5.0), 0);
}

}  // namespace
}  // namespace Zorvik::Rules
