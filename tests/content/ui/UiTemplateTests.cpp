/*
 * Builds the UI templates in a test runtime and checks that their parts exist, are wired together
 * and react to input. The control-scheme tests share a fixture in which an input manager creates
 * the requested scheme, injected pointer events press its buttons, and the result is read from the
 * manager's UpdateInput event. The loading screen and the UI parts are tested with a runtime of
 * their own. Pointer positions are computed from screen rectangles, so the screen size is set and
 * frames are run before a rectangle is used for a press.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/ui/ControlSchemeTemplates.h"
#include "content/ui/LoadingScreenTemplate.h"
#include "content/ui/UiParts.h"
#include "driving/controls/ControlButton.h"
#include "driving/input/AcceleratorController.h"
#include "driving/input/DPadController.h"
#include "driving/input/InputManager.h"
#include "driving/input/JoystickController.h"
#include "driving/input/KeyboardController.h"
#include "driving/input/SteeringWheelController.h"
#include "driving/scene/LoadingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/input/Button.h"
#include "localdata/ControllerType.h"

namespace {

using namespace Zorvik;
using Engine::Vector2;

// Holds a canvas and an input manager fed by the real scheme templates. A test picks a scheme with
// Use and drives its buttons with Press.
class Schemes : public ::testing::Test {
protected:
    // The manager's object stays inactive until the templates and the canvas are assigned, so it
    // does not go live half configured. The two frames then let it start before a test asks for a
    // scheme.
    Schemes() {
        Engine::UI::UISystem::Current().SetScreenSize({1920.0f, 1080.0f});
        canvas = &Content::UiParts::Canvas("ControllerCanvas", 10);
        Engine::GameObject& object = Engine::GameObject::Create("InputManager");
        object.SetActive(false);
        manager = &object.AddComponent<Input::InputManager>();
        Content::ControlSchemeTemplates::AssignTo(*manager);
        manager->controllerCanvasObj = canvas;
        object.SetActive(true);
        rt.Frames(2);
    }
    // Switches the scheme, gives it two frames to settle, and returns the active controller. The
    // dynamic_cast yields null when the active controller is of another type, so callers assert on
    // the result before using it.
    template <class Scheme>
    Scheme* Use(ControllerType type) {
        manager->ChangeControl(type);
        rt.Frames(2);
        return dynamic_cast<Scheme*>(manager->Controller());
    }
    // Presses the centre of a button through the event system (screen px of its rectangle).
    static void Press(Input::ControlButton& button, Engine::UI::PointerPhase phase) {
        // The rectangle's x and y are a corner, so half the size is added to reach the centre: x
        // 100 and width 40 give 120. The caller has to step a frame afterwards before checking the
        // effect.
        const Engine::UI::Rect r = Engine::UI::RectTransform::Of(button.gameObject()).ScreenRect();
        Engine::UI::EventSystem::Current().InjectPointer(0, phase, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }

    // Declared first, so the runtime exists before the constructor body creates objects in it and
    // is destroyed after the other members.
    Engine::Testing::TestRuntime rt;
    Engine::GameObject* canvas = nullptr;
    Input::InputManager* manager = nullptr;
};

TEST_F(Schemes, EveryTemplateBuildsItsSchemeWithItsControlsWired) {
    EXPECT_NE(Use<Input::KeyboardController>(ControllerType::Keyboard), nullptr);
    auto* pad = Use<Input::DPadController>(ControllerType::DPad);
    ASSERT_NE(pad, nullptr);
    // These buttons are references filled in by the template; a null one means that the template
    // left a control unwired.
    for (auto* b : {pad->pedalButton.Get(), pad->backWardButton.Get(), pad->brakeButton.Get(),
                    pad->handBrakeButton.Get(), pad->leftButon.Get(), pad->rightButton.Get()}) {
        EXPECT_NE(b, nullptr);
    }
    auto* stick = Use<Input::JoystickController>(ControllerType::JoyStick);
    ASSERT_NE(stick, nullptr);
    EXPECT_TRUE(stick->joystick && stick->brakeButton && stick->HandBrakeButton);
    auto* tilt = Use<Input::AcceleratorController>(ControllerType::Accelerator);
    ASSERT_NE(tilt, nullptr);
    EXPECT_TRUE(tilt->brakeButton && tilt->handBrakeButton);
    auto* wheel = Use<Input::SteeringWheelController>(ControllerType::SteeringWheel);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->steeringWheelImg && wheel->steeringWheelObj && wheel->pedalButton && wheel->backwardButton &&
                wheel->brakeButton && wheel->handbrakeButton);
    // The dial's centre is the middle of its picture on the screen, inside the lower left.
    EXPECT_GT(wheel->SteeringWheelCenter().x, 0.0f);
    // Half of the 1920 by 1080 screen set by the fixture: x below 960 is the left half and y below
    // 540 the lower half.
    EXPECT_LT(wheel->SteeringWheelCenter().x, 960.0f);
    EXPECT_LT(wheel->SteeringWheelCenter().y, 540.0f);
}

TEST_F(Schemes, TheOnScreenPedalOfTheDPadDrivesThroughTheManager) {
    auto* pad = Use<Input::DPadController>(ControllerType::DPad);
    ASSERT_NE(pad, nullptr);
    float vertical = 0.0f;
    // The handler writes to a local by reference, so no frame may run after this local is gone
    // while the subscription is live. Only the vertical axis matters here; the other arguments are
    // ignored.
    manager->UpdateInput.Subscribe([&](float, float v, bool, bool) { vertical = v; });
    Press(*pad->pedalButton, Engine::UI::PointerPhase::Down);
    rt.Step();
    EXPECT_EQ(vertical, 1.0f);
    // The release needs its own step, after which the axis has to fall back from 1 to 0.
    Press(*pad->pedalButton, Engine::UI::PointerPhase::Up);
    rt.Step();
    EXPECT_EQ(vertical, 0.0f);
}

TEST(LoadingScreenTemplate, TheRegisteredScreenStartsHiddenWithItsParts) {
    Engine::Testing::TestRuntime rt;
    // Registration has to come before Instance(), which obtains the screen from the registered
    // template.
    Content::LoadingScreenTemplate::Register(rt->Resources());
    LoadingManager* loading = LoadingManager::Instance();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->loadingScreen && loading->progressNumTxt && loading->progressBar && loading->progressCircle);
    EXPECT_FALSE(loading->loadingScreen->ActiveSelf());
    // A filled image can show progress as a partial fill, which a plain image type cannot.
    EXPECT_EQ(loading->progressBar->type, Engine::UI::Image::Type::Filled);
}

TEST(UiParts, APanelWithTitleButtonAndRowsTakesAPressAtTheButton) {
    Engine::Testing::TestRuntime rt;
    Engine::UI::UISystem::Current().SetScreenSize({1280.0f, 720.0f});
    Engine::GameObject& canvas = Content::UiParts::Canvas("TestCanvas", 5);
    Engine::GameObject& panel = Content::UiParts::Panel(canvas, "Window", {0.0f, 0.0f}, {900.0f, 600.0f});
    EXPECT_EQ(Content::UiParts::Title(panel, "Judul").GetText(), "Judul");
    const Content::ScreenButton ok =
        Content::UiParts::Button(panel, "OkButton", "OK", {0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 90.0f});
    ASSERT_TRUE(ok.object && ok.button && ok.image && ok.label);
    EXPECT_EQ(ok.label->GetText(), "OK");
    const Content::ScreenRow first = Content::UiParts::ListRow(panel, "Row0", 0);
    const Content::ScreenRow second = Content::UiParts::ListRow(panel, "Row1", 1);
    // Neighbouring rows differ in background, so they can be told apart in a list.
    EXPECT_NE(first.background->color, second.background->color);
    // The rectangles are compared after a frame has run. The expected distance is 72 * 720 / 1080
    // = 48 pixels, with half a pixel of tolerance; the absolute value makes the check independent
    // of the direction in which rows stack.
    rt.Frames(1);
    // Rows stack one row height apart (72 canvas units at 720 / 1080 screen pixels each).
    EXPECT_NEAR(std::abs(Engine::UI::RectTransform::Of(*first.object).ScreenRect().y -
                         Engine::UI::RectTransform::Of(*second.object).ScreenRect().y),
                72.0f * 720.0f / 1080.0f, 0.5f);
    int clicks = 0;
    ok.button->onClick.Subscribe([&] { ++clicks; });
    rt.Frames(2);
    const Engine::UI::Rect r = Engine::UI::RectTransform::Of(*ok.object).ScreenRect();
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // Down and up go in separate frames at the same point, and the pair has to count as exactly
    // one click.
    Engine::UI::EventSystem::Current().InjectPointer(0, Engine::UI::PointerPhase::Down, centre);
    rt.Step();
    Engine::UI::EventSystem::Current().InjectPointer(0, Engine::UI::PointerPhase::Up, centre);
    rt.Step();
    EXPECT_EQ(clicks, 1);
}

TEST(UiParts, ATouchButtonRaisesItsReleaseAndGreysOutWithItsInputOff) {
    Engine::Testing::TestRuntime rt;
    Engine::UI::UISystem::Current().SetScreenSize({1920.0f, 1080.0f});
    Engine::GameObject& canvas = Content::UiParts::Canvas("TestCanvas", 5);
    const Content::ScreenButton next =
        Content::UiParts::TouchButton(canvas, "NextButton", "Lanjut", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 90.0f});
    ASSERT_TRUE(next.touch && next.image && next.label);
    int releases = 0;
    // Counts ButtonUp of the touch component, not the onClick event used by the panel's button.
    next.touch->ButtonUp.Subscribe([&] { ++releases; });
    rt.Frames(2);
    const Engine::UI::Rect r = Engine::UI::RectTransform::Of(*next.object).ScreenRect();
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // A full press and release at the centre, reused so that the enabled and the disabled button
    // get exactly the same input.
    auto press = [&] {
        Engine::UI::EventSystem::Current().InjectPointer(0, Engine::UI::PointerPhase::Down, centre);
        rt.Step();
        Engine::UI::EventSystem::Current().InjectPointer(0, Engine::UI::PointerPhase::Up, centre);
        rt.Step();
    };
    press();
    EXPECT_EQ(releases, 1);
    next.touch->DisableInput();
    EXPECT_EQ(next.image->color, Content::ScreenPalette::kButtonDisabled);
    // The same press again: the count has to stay at 1, which shows that the button ignores input
    // and not merely looks grey.
    press();
    EXPECT_EQ(releases, 1);
}

}  // namespace
