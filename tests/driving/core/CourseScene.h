// A driving scene for the course tests: the course parts of the game on a real stage in a scene
// of their own, and helpers to step through the opening of a run. No car unless a test adds one.
#pragma once

#include <gtest/gtest.h>

#include "content/course/CourseRig.h"
#include "driving/core/DriftScoreManager.h"
#include "driving/core/GameManager.h"
#include "driving/core/IStageMusic.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/ConeManager.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/stage/StageData.h"

namespace Zorvik::Testing {

class CourseScene : public ::testing::Test {
protected:
    static constexpr const char* sceneName = "CourseTest";
    static constexpr float frame = 0.02f;  // one fixed step per frame (s)

    void SetUp() override {
        Stage::StageData::ClearData();
        LocalData::PersistentLocalData::ClearData();
        runtime->Scenes().Register(sceneName, [this](Engine::Scene&) {
            rig = Content::CourseRig::Build();
            rig.gameManager->music = music;
            AddSceneParts();
        });
    }
    void TearDown() override { LocalData::PersistentLocalData::ClearData(); }
    // More parts of the scene, built after the course's.
    virtual void AddSceneParts() {}

    // Loads the scene on stage (quick mode) and runs its first frame.
    void Load(int stage = 101) {
        (void)runtime->Prefs().SetInt(LocalData::PersistentLocalData::LevelSelector::LevelNow, stage);
        ASSERT_TRUE(runtime->Scenes().LoadScene(sceneName));
        Step();
    }
    void Step(float dt = frame) { runtime.Step(dt); }
    void Frames(int count, float dt = frame) {
        for (int i = 0; i < count; ++i) runtime.Step(dt);
    }
    void Seconds(float seconds, float dt = frame) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
    // Ends the camera's glide (the follow camera's job in the game).
    void EndGlide() { Core::StartManager::IsCinematic = false; }

    Core::GameManager& run() { return *rig.gameManager; }
    Core::TrackSpawner& track() { return *rig.trackSpawner; }
    Core::ConeManager& cones() { return *rig.coneManager; }
    Core::DriftScoreManager& drift() { return *rig.driftScoreManager; }
    Core::ResetManager& hub() { return *rig.resetManager; }

    Engine::Testing::TestRuntime runtime;
    Content::CourseRig rig;
    Core::IStageMusic* music = nullptr;  // the audio player the scene gets, if any
};

}  // namespace Zorvik::Testing
