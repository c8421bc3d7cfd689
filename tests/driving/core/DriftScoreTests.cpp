// Drift scoring: 55 points per 0.3 s of drifting, paid out as points / 400 s off the final time
// once the drift has ended for 0.5 s.
#include <gtest/gtest.h>

#include <vector>

#include "tests/driving/core/RunScene.h"

namespace Zorvik::Testing {
namespace {

class DriftScore : public RunScene {
protected:
    void SetUp() override {
        RunScene::SetUp();
        Load();
        OpenRun();
        drift().AddDriftScore.Subscribe([this](float points) { paid.push_back(points); });
        drift().ReduceTimeFromDrift.Subscribe([this](float bonus) { bonuses.push_back(bonus); });
        run().TimeChange.Subscribe([this](float change) { changes.push_back(change); });
    }
    // Drifting for frames of dt, then grip for frames of dt.
    void Drift(int frames, float dt) {
        car()->drifting = true;
        Frames(frames, dt);
        car()->drifting = false;
    }
    void Grip(int frames, float dt) {
        car()->drifting = false;
        Frames(frames, dt);
    }

    std::vector<float> paid;     // points paid out, in order
    std::vector<float> bonuses;  // ReduceTimeFromDrift values (s)
    std::vector<float> changes;  // the run controller's TimeChange values (s)
};

// Frame lengths and the frame counts just below and at 0.3 s of drifting.
struct StepCase {
    float dt;
    int below;
    int at;
};

class DriftStep : public DriftScore, public ::testing::WithParamInterface<StepCase> {};

TEST_P(DriftStep, AStepNeedsThreeTenthsOfASecond) {
    const StepCase c = GetParam();
    // A first drift, paid out, so the countdown starts afresh.
    Drift(c.at * 2, c.dt);
    Grip(static_cast<int>(0.6f / c.dt), c.dt);
    ASSERT_EQ(paid, std::vector<float>{110.0f});
    paid.clear();
    bonuses.clear();

    Drift(c.below, c.dt);
    EXPECT_EQ(drift().DriftScore(), 0.0f);
    Grip(static_cast<int>(0.6f / c.dt), c.dt);
    EXPECT_TRUE(paid.empty());

    Drift(c.at, c.dt);
    EXPECT_EQ(drift().DriftScore(), 55.0f);
    const float before = run().FinalTime() - run().TimeSystem();
    const int halfSecond = static_cast<int>(0.5f / c.dt + 0.5f);
    Grip(halfSecond - 1, c.dt);
    EXPECT_TRUE(paid.empty()) << "still within the stop delay";
    Grip(1, c.dt);
    EXPECT_EQ(paid, std::vector<float>{55.0f});
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_FLOAT_EQ(bonuses[0], -0.1375f);
    EXPECT_NEAR(run().FinalTime() - run().TimeSystem() - before, -0.1375f, 1e-4f);
    EXPECT_EQ(drift().TotalDiftScore(), 165.0f) << "both paid-out drifts";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DriftStep,
                         ::testing::Values(StepCase{0.01f, 29, 30}, StepCase{0.02f, 14, 15},
                                           StepCase{1.0f / 60.0f, 17, 18}));

// Two drifts of 0.3 s with grip between: shorter than the stop delay they are one drift.
struct GapCase {
    float grip;               // (s)
    std::vector<float> paid;  // points paid out
};

class DriftGap : public DriftScore, public ::testing::WithParamInterface<GapCase> {};

TEST_P(DriftGap, GripShorterThanHalfASecondJoinsTwoDrifts) {
    Drift(30, 0.01f);
    Grip(static_cast<int>(GetParam().grip / 0.01f + 0.5f), 0.01f);
    Drift(30, 0.01f);
    Grip(60, 0.01f);
    EXPECT_EQ(paid, GetParam().paid);
    float total = 0.0f;
    for (float p : GetParam().paid) total += p;
    EXPECT_EQ(drift().TotalDiftScore(), total);
}

INSTANTIATE_TEST_SUITE_P(Gaps, DriftGap, ::testing::Values(GapCase{0.4f, {110.0f}}, GapCase{0.6f, {55.0f, 55.0f}}));

TEST_F(DriftScore, FinishingWhileDriftingPaysTheRunningPointsFirst) {
    std::vector<float> atFinish;
    run().Finish.Subscribe([&](Engine::TimeSpan final, Engine::TimeSpan) {
        atFinish.push_back(static_cast<float>(final.TotalSeconds()));
        run().DisableTimeMove();
    });
    car()->drifting = true;
    Frames(90, 0.01f);  // three steps
    ASSERT_EQ(drift().DriftScore(), 165.0f);
    const float beforeFinish = run().FinalTime();
    track().Finish.Invoke();
    EXPECT_EQ(paid, std::vector<float>{165.0f});
    EXPECT_TRUE(bonuses.empty()) << "the finish payout raises no time-change banner";
    ASSERT_EQ(atFinish.size(), 1u);
    EXPECT_NEAR(atFinish[0], beforeFinish - 165.0f / 400.0f, 1e-4f);
    EXPECT_EQ(drift().TotalDiftScore(), 165.0f);
    EXPECT_TRUE(drift().IsFinish());
    EXPECT_EQ(drift().DriftScore(), 0.0f);

    // Nothing more until a restart.
    Frames(200, 0.01f);
    car()->drifting = false;
    Frames(100, 0.01f);
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(drift().DriftScore(), 0.0f);

    hub().ResetGame();
    EXPECT_FALSE(drift().IsFinish());
    EXPECT_EQ(drift().TotalDiftScore(), 0.0f);
}

TEST_F(DriftScore, TimeScaleZeroFreezesBothCountdowns) {
    car()->drifting = true;
    Frames(20, 0.01f);
    Engine::Time::SetTimeScale(0.0f);
    Frames(100, 0.01f);
    EXPECT_EQ(drift().DriftScore(), 0.0f) << "0.2 s of drifting so far";
    Engine::Time::SetTimeScale(1.0f);
    Frames(10, 0.01f);
    EXPECT_EQ(drift().DriftScore(), 55.0f);

    car()->drifting = false;
    Frames(30, 0.01f);
    Engine::Time::SetTimeScale(0.0f);
    Frames(100, 0.01f);
    EXPECT_TRUE(paid.empty()) << "0.3 s of grip so far";
    Engine::Time::SetTimeScale(1.0f);
    Frames(20, 0.01f);
    EXPECT_EQ(paid, std::vector<float>{55.0f});
}

TEST_F(DriftScore, ABonusWhileTheClockIsStoppedCountsPointsButNoTime) {
    Drift(30, 0.01f);
    run().DisableTimeMove();  // a menu that keeps time running stops the clock
    const float final = run().FinalTime();
    Grip(60, 0.01f);
    EXPECT_EQ(paid, std::vector<float>{55.0f});
    EXPECT_EQ(bonuses, std::vector<float>{-0.1375f});
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(run().FinalTime(), final);
}

// A restart while drifting: the car stands above the start through the glide and the lights
// (with a car whose wheels still report a drift), and none of that scores.
TEST_F(DriftScore, NothingScoresFromARestartUntilTheCarIsFreed) {
    Drift(20, 0.02f);
    car()->drifting = true;
    hub().ResetGame();
    paid.clear();
    bonuses.clear();
    changes.clear();
    Frames(100, 0.02f);  // the glide
    EndGlide();
    Frames(205, 0.02f);  // the lights, and the first frames of the run
    ASSERT_TRUE(Core::StartManager::IsGamePlaying);
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(bonuses.empty());
    EXPECT_EQ(drift().TotalDiftScore(), 0.0f);
    EXPECT_LE(drift().DriftScore(), 55.0f) << "at most the drift of the run's first frames";
    for (float change : changes) EXPECT_GE(change, 0.0f);
}

}  // namespace
}  // namespace Zorvik::Testing
