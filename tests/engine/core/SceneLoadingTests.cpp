/*
 * Loads scenes through the runtime's SceneManager and checks the outcome from a shared event log,
 * the load handle and lookups by name. Marker components append to the log, so the order of
 * destroying and waking can be compared as one list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"

namespace Engine {
namespace {

// Kept at namespace scope so that the captureless scene builders can read it; a test that uses it
// must clear it first.
std::vector<std::string> sceneEvents;

struct Marker : Behaviour {
    explicit Marker(std::string n) : name(std::move(n)) {}
    void Awake() override { sceneEvents.push_back(name + ".Awake"); }
    void OnDestroy() override { sceneEvents.push_back(name + ".OnDestroy"); }
    std::string name;
};

TEST(SceneLoadingTest, SingleLoadShowsProgressDestroysTheOldSceneFirstAndKeepsPersistentObjects) {
    sceneEvents.clear();
    Testing::TestRuntime runtime;
    SceneManager& scenes = runtime->Scenes();
    scenes.Register("MainMenu", [](Scene&) { GameObject::Create("menu").AddComponent<Marker>("menu"); });
    scenes.Register("Game", [](Scene&) {
        GameObject::Create("game").AddComponent<Marker>("game");
        // The new scene's objects wait until the whole scene is built.
        EXPECT_EQ(sceneEvents.back(), "menu.OnDestroy");
    });
    ASSERT_TRUE(scenes.LoadScene("MainMenu"));
    GameObject& keeper = GameObject::Create("audio");
    keeper.AddComponent<Marker>("audio");
    scenes.DontDestroyOnLoad(keeper);

    auto load = scenes.LoadSceneAsync("Game");
    std::vector<float> progress;
    // Each sample is taken before its step, so the value at completion is not recorded. The cap of
    // ten steps turns a load that never finishes into a failed assertion instead of a hang.
    for (int i = 0; i < 10 && !load->isDone; ++i) {
        progress.push_back(load->progress);
        runtime.Step();
    }
    ASSERT_TRUE(load->isDone);
    EXPECT_GT(progress.size(), 2u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(scenes.ActiveScene().Name(), "Game");
    EXPECT_EQ(sceneEvents, (std::vector<std::string>{"menu.Awake", "audio.Awake", "menu.OnDestroy", "game.Awake"}));
    EXPECT_NE(FindObjectByName("audio"), nullptr);
    EXPECT_EQ(FindObjectByName("menu"), nullptr);
}

TEST(SceneLoadingTest, UnknownSceneFailsWithALogLine) {
    Testing::TestRuntime runtime;
    auto load = runtime->Scenes().LoadSceneAsync("Nowhere");
    // No step runs before this, so the failure must already be set when LoadSceneAsync returns.
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(load->failed);
    EXPECT_TRUE(runtime.Logs().Contains("Nowhere", LogLevel::Error));
}

}  // namespace
}  // namespace Engine
