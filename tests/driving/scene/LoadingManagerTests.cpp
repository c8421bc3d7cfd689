/*
 * Checks the loading screen that covers a scene change: its percent text, its single persistent
 * instance, and how it treats repeated and failing loads. The fixture registers a template for the
 * manager and two scenes whose builders count their runs. A test gets the manager from Instance,
 * starts a load, then steps frames until IsLoading turns false, because a load advances only with
 * the frames. The last two tests use a bare runtime instead, to leave out a scene or the template.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "driving/scene/LoadingManager.h"
#include "driving/scene/SceneList.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Zorvik::LoadingManager;

TEST(LoadingManager, PercentIsTheFloorOfTheProgress) {
    struct Case {
        float progress;
        const char* text;
    };
    // 0.456 gives 45 and 0.999 gives 99, so 100% needs a full 1.0. The value 0.9f lies just below
    // 0.9: multiplied by 100 in float it rounds to 90, but in double it would stay below 90 and
    // floor to 89.
    const Case cases[] = {{0.0f, "0%"}, {0.456f, "45%"}, {0.3f, "30%"}, {0.9f, "90%"}, {0.999f, "99%"}, {1.0f, "100%"}};
    for (const Case& c : cases) EXPECT_EQ(LoadingManager::PercentText(c.progress), c.text) << c.progress;
}

class Loading : public ::testing::Test {
protected:
    Loading() {
        // Instance builds the manager from the template under this path; with nothing registered
        // there it returns null.
        Engine::RegisterTemplate(
            "Prefabs/LoadingManager",
            Engine::ObjectTemplate{
                "LoadingManager", [](Engine::GameObject& root) {
                    Engine::GameObject& screen = Engine::GameObject::Create("screen", &root.transform());
                    Engine::GameObject& label = Engine::GameObject::Create("label", &screen.transform());
                    Engine::GameObject& bar = Engine::GameObject::Create("bar", &screen.transform());
                    Engine::GameObject& spinner = Engine::GameObject::Create("spinner", &screen.transform());
                    auto& manager = root.AddComponent<LoadingManager>();
                    manager.loadingScreen = &screen;
                    manager.progressNumTxt = &label.AddComponent<Engine::UI::Text>();
                    manager.progressBar = &bar.AddComponent<Engine::UI::Image>();
                    manager.progressCircle = &Engine::UI::RectTransform::Of(spinner);
                }});
        for (std::string_view name : {Zorvik::SceneList::Game, Zorvik::SceneList::MainMenu}) {
            // The name is captured by value because the builder runs later, during a load, when
            // the loop variable is gone.
            rt->Scenes().Register(std::string(name), [this, name](Engine::Scene&) {
                ++builds;
                Engine::GameObject::Create(std::string(name) + " root");
            });
        }
    }

    // Steps frames until the loading screen hides, recording its label each frame it shows.
    void RunLoad(LoadingManager& manager) {
        // The limit of 30 frames keeps a load that never ends from hanging the test. A label is
        // recorded only if the screen is still showing after the step, so the frame that hides it
        // adds none.
        for (int frame = 0; frame < 30 && manager.IsLoading(); ++frame) {
            rt.Step();
            if (manager.loadingScreen->ActiveSelf()) labels.push_back(manager.progressNumTxt->GetText());
        }
    }

    Engine::Testing::TestRuntime rt;
    int builds = 0;
    std::vector<std::string> labels;
};

TEST_F(Loading, InstanceIsCreatedOnceFromItsTemplateAndSurvivesLoads) {
    LoadingManager* first = LoadingManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoadingManager::Instance(), first);
    EXPECT_FALSE(first->loadingScreen->ActiveSelf());
    first->LoadGame();
    RunLoad(*first);
    EXPECT_EQ(LoadingManager::Instance(), first);
    // Living in the persistent scene is what keeps the manager alive when a load replaces the
    // active scene.
    EXPECT_EQ(first->gameObject().GetScene(), &rt->Scenes().PersistentScene());
}

TEST_F(Loading, ShowsProgressBelowOneHundredAndHidesWhenDone) {
    LoadingManager& manager = *LoadingManager::Instance();
    manager.LoadGame();
    // The screen is up as soon as LoadGame returns, before any frame has run.
    EXPECT_TRUE(manager.loadingScreen->ActiveSelf());
    RunLoad(manager);
    EXPECT_FALSE(manager.IsLoading());
    EXPECT_FALSE(manager.loadingScreen->ActiveSelf());
    EXPECT_EQ(rt->Scenes().ActiveScene().Name(), "Game");
    ASSERT_FALSE(labels.empty());
    for (const std::string& label : labels) EXPECT_NE(label, "100%");
    // The screen goes away in the step that completes the load, so 90% is the last text a player
    // sees.
    EXPECT_EQ(labels.back(), "90%");
    EXPECT_EQ(manager.ActiveScenes(), std::vector<std::string>{"Game"});
}

TEST_F(Loading, ASecondRequestWhileLoadingIsIgnored) {
    LoadingManager& manager = *LoadingManager::Instance();
    int firstDone = 0;
    int secondDone = 0;
    manager.LoadMainMenu([&] { ++firstDone; });
    // This request and the next are dropped, not queued: the five extra frames below would give a
    // queued load time to run, yet the build count stays 1 and the second action never runs.
    manager.LoadMainMenu([&] { ++secondDone; });
    manager.LoadGame();
    RunLoad(manager);
    rt.Frames(5);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);
    EXPECT_EQ(rt->Scenes().ActiveScene().Name(), "MainMenu");
    EXPECT_EQ(manager.ActiveScenes(), std::vector<std::string>{"MainMenu"});

    // Once done, the next request loads again.
    manager.LoadGame();
    RunLoad(manager);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(rt->Scenes().ActiveScene().Name(), "Game");
}

// A failed load must still clean up: loading ends and the screen hides, but the completion action
// is skipped because the scene never arrived.
TEST(LoadingManagerWithoutTheScene, ALoadThatFailsRunsNoCompletionActionAndLeavesNothingStuck) {
    Engine::Testing::TestRuntime rt;  // its scenes know no "MainMenu"
    Engine::RegisterTemplate("Prefabs/LoadingManager",
                             Engine::ObjectTemplate{"LoadingManager", [](Engine::GameObject& root) {
                                                        Engine::GameObject& screen =
                                                            Engine::GameObject::Create("screen", &root.transform());
                                                        // Only the screen is set, so this load also runs
                                                        // with label, bar and circle left null.
                                                        root.AddComponent<LoadingManager>().loadingScreen = &screen;
                                                    }});
    LoadingManager& manager = *LoadingManager::Instance();
    int done = 0;
    manager.LoadMainMenu([&] { ++done; });
    rt.Frames(10);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(manager.IsLoading());
    EXPECT_FALSE(manager.loadingScreen->ActiveSelf());
    // A known scene loads as usual afterwards.
    rt->Scenes().Register(std::string(Zorvik::SceneList::Game), [](Engine::Scene&) {});
    // If the failed load still counted as running, this request would be ignored and the active
    // scene would not become "Game".
    manager.LoadGame();
    rt.Frames(10);
    EXPECT_FALSE(manager.IsLoading());
    EXPECT_EQ(rt->Scenes().ActiveScene().Name(), "Game");
}

// Depends on templates of earlier tests not outliving their runtime; a leftover one would let
// Instance build a manager here.
TEST(LoadingManagerWithoutTemplate, InstanceIsNull) {
    Engine::Testing::TestRuntime rt;
    EXPECT_EQ(LoadingManager::Instance(), nullptr);
}

}  // namespace
