#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <vector>

#include "app/CoursePilot.h"
#include "app/RunReport.h"
#include "content/scenes/GameScenes.h"
#include "driving/car/CarController.h"
#include "driving/core/GameManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/ConeManager.h"
#include "driving/course/TrackSpawner.h"
#include "driving/input/InputManager.h"
#include "driving/input/KeyboardController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"
#include "engine/text/TimeSpan.h"
#include "localdata/PersistentLocalData.h"

namespace {

using Zorvik::Core::GameManager;
using Zorvik::Core::StartManager;

// One run of STG101 from loading the scene: the camera's glide, the start lights, the cones and
// the finish gate, driven only by key presses into the keyboard scheme (the real car, its wheels
// and the physics).
TEST(WholeRun, Stage101IsDrivenFromTheGlideThroughTheLightsAndTheConesToTheFinish) {
    Engine::Testing::TestRuntime rt;
    Zorvik::LocalData::PersistentLocalData::ClearData();
    Zorvik::Content::GameScenes::Register(rt.Get());
    ASSERT_TRUE(Zorvik::Content::GameScenes::ChooseStage(rt.Get(), "STG101"));
    ASSERT_TRUE(rt->Scenes().LoadScene("Game"));
    Engine::GameObject& pilotObject = Engine::GameObject::Create("CoursePilot");
    auto& pilot = pilotObject.AddComponent<Zorvik::App::CoursePilot>();

    GameManager* run = GameManager::Instance();
    ASSERT_NE(run, nullptr);
    std::optional<Engine::TimeSpan> finalTime;
    std::optional<Engine::TimeSpan> rawTime;
    run->Finish.Subscribe([&](Engine::TimeSpan f, Engine::TimeSpan r) {
        finalTime = f;
        rawTime = r;
    });
    float changes = 0.0f;  // penalties (+) and drift bonuses (-) on the final time (s)
    run->TimeChange.Subscribe([&](float seconds) { changes += seconds; });
    std::vector<float> lightCues;
    float glideEnded = -1.0f;
    float lightsStarted = -1.0f;
    float carFreed = -1.0f;
    StartManager::Instance()->DoneCinematic.Subscribe([&](float length) { lightCues.push_back(length); });

    const Zorvik::Core::ConeManager* cones = run->trackSpawner->coneManager.Get();
    ASSERT_NE(cones, nullptr);
    std::vector<int> passed;  // cone indices in the order they were counted
    int lastIndex = 0;
    Engine::Vector3 start{};

    constexpr float kFrame = 1.0f / 60.0f;
    float t = 0.0f;
    for (int frame = 0; frame < 60 * 150 && !finalTime; ++frame) {
        rt.Step(kFrame);
        t += kFrame;
        if (frame == 1) {
            ASSERT_NE(run->Car(), nullptr);
            start = dynamic_cast<Zorvik::Car::CarController*>(run->Car())->transform().Position();
        }
        if (glideEnded < 0.0f && !StartManager::IsCinematic) glideEnded = t;
        if (lightsStarted < 0.0f && !lightCues.empty()) lightsStarted = t;
        if (carFreed < 0.0f && StartManager::IsGamePlaying) {
            carFreed = t;
            EXPECT_TRUE(run->Car()->IsMovable());
        }
        // Before the lights are over the car stays where it was placed, keys or not.
        if (!StartManager::IsGamePlaying && frame > 1) {
            EXPECT_FALSE(run->IsTimeMoving());
        }
        while (lastIndex < cones->Index()) passed.push_back(lastIndex++);
    }

    ASSERT_TRUE(finalTime.has_value()) << "the car never crossed the finish gate; cones passed: " << passed.size();
    std::cout << Zorvik::App::RunReport::Line(*finalTime, *rawTime) << std::endl;

    // The opening: a glide of more than its 2 s wait, then one 4 s cue, then the car is freed.
    EXPECT_GT(glideEnded, 2.0f);
    ASSERT_EQ(lightCues, std::vector<float>{4.0f});
    EXPECT_NEAR(lightsStarted, glideEnded, 2.0f * kFrame);
    EXPECT_GT(carFreed - lightsStarted, 4.0f - kFrame * 0.5f);
    EXPECT_LT(carFreed - lightsStarted, 4.0f + 3.0f * kFrame);

    // Every cone in order, then the gate.
    std::vector<int> expected;
    for (int i = 0; i < static_cast<int>(cones->ConeCount()); ++i) expected.push_back(i);
    EXPECT_GE(expected.size(), 5u);
    EXPECT_EQ(passed, expected);

    // The clock ran from the lights to the gate; the final time is the raw time plus penalties.
    EXPECT_GT(rawTime->TotalSeconds(), 10.0);
    EXPECT_NEAR(rawTime->TotalSeconds(), t - carFreed, 0.1);
    EXPECT_NEAR(finalTime->TotalSeconds(), rawTime->TotalSeconds() + changes, 0.01);
    // Driven by keys alone: the keyboard scheme was the one in use and the pilot pressed keys.
    EXPECT_NE(dynamic_cast<Zorvik::Input::KeyboardController*>(Zorvik::Input::InputManager::Instance()->Controller()),
              nullptr);
    EXPECT_GT(pilot.KeysPressed(), 10);
    const Engine::Vector3 end = dynamic_cast<Zorvik::Car::CarController*>(run->Car())->transform().Position();
    EXPECT_GT(Engine::Vector3::Distance(start, end), 100.0f);
}

}  // namespace
