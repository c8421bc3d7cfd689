// Runs driven through the real course keep the rule the backend refuses records by: driven as
// fast as the fastest car goes, with hits and drifts, at several frame rates, the values the
// result screen posts pass it, and the course bound stays below the raw time.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "content/course/CourseTemplates.h"
#include "driving/car/CarController.h"
#include "driving/core/DriftScoreManager.h"
#include "engine/math/Quaternion.h"
#include "rules/CourseBound.h"
#include "rules/RunRecordRule.h"
#include "tests/driving/core/RunScene.h"
#include "tests/driving/course/CoursePaths.h"

namespace Zorvik::Testing {
namespace {

using Engine::TimeSpan;
using Engine::Vector3;
using Rules::CourseBound;
using Rules::RunRecordRule;

// Milliseconds as the result screen's time texts carry them (cut, not rounded).
std::int64_t TextMs(TimeSpan time) { return time.Ticks() / 10'000; }

Rules::GroundPose PoseOf(Vector3 position, Vector3 rotation) { return {position.x, position.z, rotation.y}; }

struct DriveCase {
    const char* name;
    int stage;
    float frame;  // frame time (s)
};

class DrivenRun : public RunScene, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DrivenRun, ItsPostedValuesKeepTheRule) {
    const DriveCase& c = GetParam();
    Load(c.stage);
    std::vector<std::pair<TimeSpan, TimeSpan>> finishes;
    float penalty = 0.0f;
    run().PenaltyHit.Subscribe([&](float s) { penalty += s; });
    run().Finish.Subscribe([&](TimeSpan final, TimeSpan raw) {
        finishes.emplace_back(final, raw);
        run().DisableTimeMove();  // as the in-game manager does
    });
    OpenRun();
    const float topSpeed = Car::CarController().Maxspeed() / 3.6f;  // (m/s)
    auto drive = [&](std::deque<Vector3> points) {
        car()->DriveThrough(std::move(points), topSpeed);
        for (int i = 0; i < 200'000 && !car()->Arrived() && finishes.empty(); ++i) Step(c.frame);
    };
    const std::size_t count = cones().ConeCount();
    for (std::size_t i = 0; i < count; ++i) {
        car()->drifting = i % 4 < 2;      // drifts through half the cones, paid out between them
        if (i == 3) run().AddTime(5.0f);  // a hit, as a cone's or wall's
        const ConePass pass = PassOf(*cones().GetCone(i));
        drive({pass.before, pass.after});
        ASSERT_EQ(cones().Index(), static_cast<int>(i) + 1) << "cone " << i;
    }
    const auto [finishPosition, finishRotation] = Stage::StageData::GetPositionRotation(
        static_cast<Stage::StageId>(c.stage), Stage::StageParameter::FinishPosition);
    const Vector3 forward = Engine::Quaternion::Euler(finishRotation) * Vector3::Forward();
    const Vector3 gate = finishPosition + forward * static_cast<float>(CourseBound::kFinishGateForward);
    car()->drifting = true;
    drive({gate - forward * 8.0f, gate + forward * 10.0f});
    ASSERT_EQ(finishes.size(), 1u);

    const auto [final, raw] = finishes[0];
    const Rules::PostedRun posted{TextMs(raw), static_cast<std::int64_t>(std::nearbyint(penalty)),
                                  static_cast<std::int64_t>(std::nearbyint(drift().TotalDiftScore())), TextMs(final)};
    ASSERT_GT(posted.driftPoints, 0);
    EXPECT_EQ(posted.penaltySeconds, 5);

    // The bound from the course the game built: its start pose, its cones and the finish pose.
    std::vector<Rules::GroundPose> placed;
    for (std::size_t i = 0; i < count; ++i) {
        placed.push_back(PoseOf(cones().GetCone(i)->position(), cones().GetCone(i)->rotation()));
    }
    const auto& start = track().StartTrack();
    const double distance = CourseBound::ShortestDistance(PoseOf(start.first, start.second), placed,
                                                          PoseOf(finishPosition, finishRotation));
    const std::int64_t least = CourseBound::LeastMilliseconds(distance);
    EXPECT_GT(least, 0);
    EXPECT_LT(least, posted.rawMs);
    const auto refusal = RunRecordRule::Check(posted, least);
    EXPECT_FALSE(refusal) << (refusal ? refusal->field + ": " + refusal->reason : "") << " raw " << posted.rawMs
                          << " final " << posted.finalMs << " points " << posted.driftPoints;
}

INSTANTIATE_TEST_SUITE_P(Stages, DrivenRun,
                         ::testing::Values(DriveCase{"Stage101At60Hz", 101, 1.0f / 60.0f},
                                           DriveCase{"Stage101At500Hz", 101, 1.0f / 500.0f},
                                           DriveCase{"Stage403At20Hz", 403, 1.0f / 20.0f},
                                           DriveCase{"Stage1001At144Hz", 1001, 1.0f / 144.0f}),
                         [](const ::testing::TestParamInfo<DriveCase>& info) { return std::string(info.param.name); });

// The float clocks drift apart most over a long run of short frames: two and a half minutes at a
// thousand frames a second, drifting on and off, with hits, still keep the rule.
class LongRun : public RunScene {};

TEST_F(LongRun, AtAThousandFramesASecond) {
    Load(101);
    std::vector<std::pair<TimeSpan, TimeSpan>> finishes;
    run().Finish.Subscribe([&](TimeSpan final, TimeSpan raw) {
        finishes.emplace_back(final, raw);
        run().DisableTimeMove();
    });
    OpenRun();
    constexpr float kFrame = 0.001f;  // (s)
    for (int second = 0; second < 150; ++second) {
        car()->drifting = second % 3 == 0;
        if (second % 20 == 7) run().AddTime(5.0f);
        Frames(1000, kFrame);
    }
    track().Finish.Invoke();  // the gate, reached the long way round
    ASSERT_EQ(finishes.size(), 1u);
    const auto [final, raw] = finishes[0];
    const Rules::PostedRun posted{TextMs(raw), 40, static_cast<std::int64_t>(std::nearbyint(drift().TotalDiftScore())),
                                  TextMs(final)};
    ASSERT_GT(posted.driftPoints, 0);
    const auto refusal = RunRecordRule::Check(posted);
    EXPECT_FALSE(refusal) << (refusal ? refusal->reason : "") << " raw " << posted.rawMs << " final " << posted.finalMs
                          << " sum " << RunRecordRule::FinalMs(posted.rawMs, 40, posted.driftPoints);
}

// The rule's constants are the drift scorer's, the run controller's and the car's.
TEST(RunRecordRuleConstants, AreTheGamesOwn) {
    EXPECT_EQ(RunRecordRule::kDriftPointsPerSecond, Core::DriftScoreManager::pointsPerSecond);
    EXPECT_EQ(RunRecordRule::kDriftStepPoints, Core::DriftScoreManager::driftScoreVal);
    EXPECT_FLOAT_EQ(static_cast<float>(RunRecordRule::kDriftStepSeconds), Core::DriftScoreManager::driftTimeVal);
    EXPECT_EQ(RunRecordRule::kPenaltyStepSeconds, Core::GameManager::conePenaltyTime);
    EXPECT_EQ(CourseBound::kTopSpeedKmh, Car::CarController().Maxspeed());
    EXPECT_EQ(CourseBound::kFinishGateForward, Core::TrackSpawner::finishGateForward);
    EXPECT_EQ(CourseBound::kFinishGateHalfWidth, Content::CourseTemplates::finishHalfWidth);
}

}  // namespace
}  // namespace Zorvik::Testing
