// The opening of a run: clock and car stay frozen through the camera's glide and more than 4 s of
// start lights; pauses stretch the lights, restarts and new scenes open with a glide again.
#include <gtest/gtest.h>

#include <vector>

#include "tests/driving/core/RunScene.h"

namespace Zorvik::Testing {
namespace {

using Core::StartManager;

class StartSequence : public RunScene {
protected:
    void SetUp() override {
        RunScene::SetUp();
        Load();
        StartManager::Instance()->DoneCinematic.Subscribe([this](float length) { cues.push_back(length); });
    }
    bool Freed() { return run().IsTimeMoving() && car()->IsMovable() && StartManager::IsGamePlaying; }
    bool Frozen() { return !run().IsTimeMoving() && !car()->IsMovable() && !StartManager::IsGamePlaying; }

    std::vector<float> cues;  // lengths of the start-light cues raised
};

// Frames of dt after the cue's own frame: the sum reaching exactly 4 s is not enough.
class LightsLength : public StartSequence, public ::testing::WithParamInterface<float> {};

TEST_P(LightsLength, FreesOnlyOnceMoreThanFourSecondsPassed) {
    const float dt = GetParam();
    const int framesToFour = static_cast<int>(StartManager::startTime / dt) - 1;  // after the cue frame
    Frames(30, dt);
    EXPECT_TRUE(Frozen()) << "the glide holds everything";
    EXPECT_TRUE(cues.empty());

    EndGlide();
    Step(dt);
    ASSERT_EQ(cues, std::vector<float>{4.0f});
    Frames(framesToFour, dt);
    EXPECT_TRUE(Frozen()) << "exactly 4 s of lights";
    Step(dt);
    EXPECT_TRUE(Freed());
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, LightsLength, ::testing::Values(0.0625f, 0.125f, 0.25f));

TEST_F(StartSequence, PauseStretchesTheLightsByItsLength) {
    EndGlide();
    Step(0.25f);       // the cue: 0.25 s
    Frames(7, 0.25f);  // 2 s
    Engine::Time::SetTimeScale(0.0f);
    Frames(40, 0.25f);
    EXPECT_TRUE(Frozen());
    Engine::Time::SetTimeScale(1.0f);
    Frames(8, 0.25f);  // 4 s
    EXPECT_TRUE(Frozen());
    Step(0.25f);
    EXPECT_TRUE(Freed());
}

TEST_F(StartSequence, RestartDuringTheLightsRunsTheGlideAndTheLightsAgain) {
    EndGlide();
    Step(0.25f);
    Frames(10, 0.25f);
    hub().ResetGame();
    EXPECT_TRUE(StartManager::IsCinematic);
    EXPECT_TRUE(StartManager::FinishPopup);
    Frames(40, 0.25f);
    EXPECT_TRUE(Frozen()) << "the old countdown must not free anything";
    EXPECT_EQ(cues.size(), 1u);

    EndGlide();
    Step(0.25f);
    EXPECT_EQ(cues.size(), 2u);
    Frames(15, 0.25f);
    EXPECT_TRUE(Frozen());
    Step(0.25f);
    EXPECT_TRUE(Freed());
}

TEST_F(StartSequence, RestartDuringTheRunFreezesUntilTheNextOpening) {
    OpenRun();
    ASSERT_TRUE(Freed());
    hub().ResetGame();
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(StartManager::IsCinematic);
    Frames(100);
    EXPECT_TRUE(Frozen());
}

TEST_F(StartSequence, ASecondSceneOpensWithItsGlide) {
    OpenRun();
    ASSERT_FALSE(StartManager::IsCinematic);
    ASSERT_TRUE(StartManager::IsGamePlaying);

    Load();
    StartManager::Instance()->DoneCinematic.Subscribe([this](float length) { cues.push_back(length); });
    EXPECT_TRUE(StartManager::IsCinematic);
    EXPECT_TRUE(StartManager::FinishPopup);
    Frames(300);
    EXPECT_TRUE(Frozen());
    ASSERT_NE(track().FinishPoint(), nullptr);
    EXPECT_TRUE(track().FinishPoint()->ActiveSelf()) << "the finish gate stands in view during the glide";

    EndGlide();
    Step();
    EXPECT_FALSE(track().FinishPoint()->ActiveSelf());
    Seconds(4.0f);
    EXPECT_TRUE(Freed());
}

}  // namespace
}  // namespace Zorvik::Testing
