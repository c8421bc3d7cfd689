// One whole run of stage 101 by a scripted car: a wall tap, a cone passed first on its wrong side,
// every cone in order, drifts, the finish gate, and what the local store holds afterwards.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/core/Files.h"
#include "tests/driving/core/RunScene.h"
#include "tests/driving/course/CoursePaths.h"

namespace Zorvik::Testing {
namespace {

using Engine::TimeSpan;
using Engine::Vector3;
using LocalData::PersistentLocalData;

constexpr float kSpeed = 30.0f;  // (m/s)

class FullRun : public RunScene {
protected:
    // Drives to each point in turn, stepping frames, with a hook after every frame.
    template <class F>
    void DriveAlong(std::deque<Vector3> points, F&& each) {
        car()->DriveThrough(std::move(points), kSpeed);
        for (int i = 0; i < 3000 && !car()->Arrived(); ++i) {
            Step();
            each();
        }
        ASSERT_TRUE(car()->Arrived());
    }
};

TEST_F(FullRun, Stage101FromStartLightsToTheLocalRecord) {
    ASSERT_TRUE(PersistentLocalData::SetUserName("rider"));
    Load(101);
    std::vector<float> penalties;
    int beforeFinish = 0;
    std::vector<std::pair<TimeSpan, TimeSpan>> finishes;
    bool recordWrittenFirst = false;
    run().PenaltyHit.Subscribe([&](float s) { penalties.push_back(s); });
    run().BeforeFinish.Subscribe([&] { ++beforeFinish; });
    run().Finish.Subscribe([&](TimeSpan final, TimeSpan raw) {
        recordWrittenFirst = Engine::Files::Exists(runtime.DataFolder() / "STG101");
        finishes.emplace_back(final, raw);
        run().DisableTimeMove();  // as the in-game manager does
    });
    float leftover = 0.0f;
    drift().AddDriftScore.Subscribe([&](float points) { leftover = points; });

    OpenRun();
    const std::size_t count = cones().ConeCount();
    ASSERT_GE(count, 8u);
    std::vector<int> indexAtFrame;
    auto watch = [&] { indexAtFrame.push_back(cones().Index()); };

    // A tap on the nearer of the north and south walls right after the start: 5 s.
    const Vector3 start = car()->transform().Position();
    DriveAlong({{start.x, 0, start.z > 0.0f ? 147.95f : -147.95f}, start}, watch);
    EXPECT_EQ(penalties, std::vector<float>{5.0f});

    for (std::size_t i = 0; i < count; ++i) {
        const Core::IConeTransfrom& cone = *cones().GetCone(i);
        if (i == 2) {
            // Past the cone on its other side first: no count. Then back round behind it.
            const ConePass wrong = WrongSideOf(cone);
            DriveAlong({wrong.before, wrong.after}, watch);
            EXPECT_EQ(cones().Index(), 2) << "passed on the wrong side";
            DriveAlong({wrong.before}, watch);
        }
        if (i == 5) car()->drifting = true;  // a drift through cones 5 and 6
        if (i == 7) car()->drifting = false;
        const ConePass pass = PassOf(cone);
        DriveAlong({pass.before, pass.after}, watch);
        EXPECT_EQ(cones().Index(), static_cast<int>(i) + 1) << "cone " << i;
        if (i + 1 < count) {
            EXPECT_FALSE(track().FinishPoint()->ActiveSelf());
        }
    }
    EXPECT_TRUE(track().FinishPoint()->ActiveSelf()) << "the gate shows after the last cone";
    ASSERT_GT(drift().TotalDiftScore(), 0.0f) << "the drift through cones 5 and 6 is paid out";
    const float paidBefore = drift().TotalDiftScore();

    // Through the gate, drifting again.
    const auto [finishPosition, finishRotation] =
        Stage::StageData::GetPositionRotation(Stage::StageId::STG101, Stage::StageParameter::FinishPosition);
    const Vector3 forward = Engine::Quaternion::Euler(finishRotation) * Vector3::Forward();
    const Vector3 gate = finishPosition + forward * 3.5f;
    car()->drifting = true;
    DriveAlong({gate - forward * 12.0f}, watch);
    EXPECT_TRUE(finishes.empty());
    leftover = 0.0f;
    DriveAlong({gate + forward * 10.0f}, watch);

    // The cone count only ever went up, one at a time.
    for (std::size_t f = 1; f < indexAtFrame.size(); ++f) {
        ASSERT_GE(indexAtFrame[f], indexAtFrame[f - 1]);
        ASSERT_LE(indexAtFrame[f] - indexAtFrame[f - 1], 1);
    }

    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(beforeFinish, 1);
    EXPECT_TRUE(recordWrittenFirst);
    EXPECT_GT(leftover, 0.0f) << "the drift running at the gate is paid at the finish";
    const float total = drift().TotalDiftScore();
    EXPECT_EQ(total, paidBefore + leftover);
    const auto [final, raw] = finishes[0];
    EXPECT_EQ(penalties.size(), 1u);
    EXPECT_NEAR(final.TotalSeconds(), raw.TotalSeconds() + 5.0 - total / 400.0, 0.002);
    const int required = Stage::StageData::GetInt(Stage::StageId::STG101, Stage::StageParameter::Minute) * 60 +
                         Stage::StageData::GetInt(Stage::StageId::STG101, Stage::StageParameter::Second);
    ASSERT_LT(final.TotalSeconds(), required);

    const LocalData::PlayerStageData* stage = PersistentLocalData::FindStageData(Stage::StageId::STG101);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->IsStageCompleted);
    EXPECT_EQ(stage->BestTime, final);
    ASSERT_EQ(PersistentLocalData::HistoryCount(), 1);
    EXPECT_EQ(PersistentLocalData::GetHistoryTime(0), final);

    // All of it is on disk.
    PersistentLocalData::ClearData();
    stage = PersistentLocalData::FindStageData(Stage::StageId::STG101);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->IsStageCompleted);
    EXPECT_EQ(stage->BestTime, final);
    EXPECT_EQ(PersistentLocalData::HistoryCount(), 1);

    // Past the finish nothing more is tested or scored.
    Seconds(2.0f);
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_EQ(drift().TotalDiftScore(), total);
}

}  // namespace
}  // namespace Zorvik::Testing
