// The restart hub: its button and its two operations raise the one Reset event.
#include <gtest/gtest.h>

#include "framework/input/Button.h"
#include "tests/driving/core/CourseScene.h"

namespace Zorvik::Testing {
namespace {

class RestartHub : public CourseScene {
protected:
    // Runs while the scene loads, after the rig is built, so the hub has its button before the
    // first frame.
    void AddSceneParts() override {
        button = &Engine::GameObject::Create("ResetButton").AddComponent<Quillfen::Input::Button>();
        rig.resetManager->resetBtn = button.Get();
    }
    Engine::Ref<Quillfen::Input::Button> button;
};

TEST_F(RestartHub, TheButtonsReleaseAndBothOperationsRestart) {
    Load();
    // With the glide over, IsCinematic is false, so finding it true after the release proves that
    // the opening began again.
    EndGlide();
    Step();
    int resets = 0;
    hub().Reset.Subscribe([&] { ++resets; });
    button->ButtonDown.Invoke();
    EXPECT_EQ(resets, 0);
    button->ButtonUp.Invoke();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(Core::StartManager::IsCinematic) << "the sequencer restarted the opening";
    hub().ResetGame();
    hub().OnReset();
    // One release and two direct calls.
    EXPECT_EQ(resets, 3);
}

}  // namespace
}  // namespace Zorvik::Testing
