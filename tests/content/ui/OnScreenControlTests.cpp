// The on-screen control schemes as a desktop player uses them: with the mouse, through the real
// templates and the UI's event routing; and what a switched-off scheme does with held controls.
#include <gtest/gtest.h>

#include "content/ui/ControlSchemeTemplates.h"
#include "content/ui/UiParts.h"
#include "driving/controls/ControlButton.h"
#include "driving/controls/OnScreenJoystick.h"
#include "driving/input/AcceleratorController.h"
#include "driving/input/DPadController.h"
#include "driving/input/InputManager.h"
#include "driving/input/JoystickController.h"
#include "driving/input/SteeringWheelController.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "localdata/ControllerType.h"

namespace {

using namespace Zorvik;
using Engine::Vector2;

class OnScreen : public ::testing::Test {
protected:
    OnScreen() {
        Engine::UI::UISystem::Current().SetScreenSize({1920.0f, 1080.0f});
        Engine::GameObject& canvas = Content::UiParts::Canvas("ControllerCanvas", 10);
        Engine::GameObject& object = Engine::GameObject::Create("InputManager");
        object.SetActive(false);
        manager = &object.AddComponent<Input::InputManager>();
        Content::ControlSchemeTemplates::AssignTo(*manager);
        manager->controllerCanvasObj = &canvas;
        object.SetActive(true);
        rt.Frames(2);
        manager->UpdateInput.Subscribe([this](float h, float v, bool, bool) {
            horizontal = h;
            vertical = v;
        });
    }
    template <class Scheme>
    Scheme* Use(ControllerType type) {
        manager->ChangeControl(type);
        rt.Frames(2);
        return dynamic_cast<Scheme*>(manager->Controller());
    }
    static Vector2 Centre(Engine::GameObject& object) {
        const Engine::UI::Rect r = Engine::UI::RectTransform::Of(object).ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // The left mouse button, through the input system as a real mouse reports it.
    void MouseDown(Vector2 at) {
        Engine::Input::System().QueueMouseMove(at);
        Engine::Input::System().QueueMouseButton(0, true, at);
        rt.Step();
    }
    void MouseMove(Vector2 at) {
        Engine::Input::System().QueueMouseMove(at);
        rt.Step();
    }
    void MouseUp(Vector2 at) {
        Engine::Input::System().QueueMouseButton(0, false, at);
        rt.Step();
    }

    Engine::Testing::TestRuntime rt;
    Input::InputManager* manager = nullptr;
    float horizontal = 0.0f;
    float vertical = 0.0f;
};

TEST_F(OnScreen, TheMouseDrivesThePadTheJoystickAndTheWheel) {
    auto* pad = Use<Input::DPadController>(ControllerType::DPad);
    ASSERT_NE(pad, nullptr);
    const Vector2 pedal = Centre(pad->pedalButton->gameObject());
    MouseDown(pedal);
    EXPECT_EQ(vertical, 1.0f);
    MouseUp(pedal);
    EXPECT_EQ(vertical, 0.0f);

    auto* stick = Use<Input::JoystickController>(ControllerType::JoyStick);
    ASSERT_NE(stick, nullptr);
    const Engine::UI::Rect base = Engine::UI::RectTransform::Of(stick->joystick->gameObject()).ScreenRect();
    const Vector2 right{base.x + base.width * 0.9f, base.y + base.height * 0.5f};
    MouseDown(right);
    rt.Step();
    EXPECT_GT(horizontal, 0.5f);
    MouseUp(right);
    rt.Step();
    EXPECT_EQ(horizontal, 0.0f);

    auto* wheel = Use<Input::SteeringWheelController>(ControllerType::SteeringWheel);
    ASSERT_NE(wheel, nullptr);
    const Vector2 centre = wheel->SteeringWheelCenter();
    MouseDown(centre + Vector2{0.0f, 80.0f});
    for (int i = 1; i <= 8; ++i) MouseMove(centre + Vector2{10.0f * i, 80.0f - 5.0f * i});
    EXPECT_GT(horizontal, 0.1f) << "turned right by a drag";
    MouseUp(centre + Vector2{80.0f, 40.0f});
    rt.Frames(20);
    EXPECT_EQ(horizontal, 0.0f) << "springs back once let go";
}

// A tap on the dial while it springs back (a press and a release without a drag) ends its press
// as well: the dial keeps springing back instead of staying turned.
TEST_F(OnScreen, ATapOnTheWheelLetsItSpringBack) {
    auto* wheel = Use<Input::SteeringWheelController>(ControllerType::SteeringWheel);
    ASSERT_NE(wheel, nullptr);
    const Vector2 centre = wheel->SteeringWheelCenter();
    MouseDown(centre + Vector2{0.0f, 80.0f});
    for (int i = 1; i <= 8; ++i) MouseMove(centre + Vector2{10.0f * i, 80.0f - 5.0f * i});
    MouseUp(centre + Vector2{80.0f, 40.0f});
    ASSERT_GT(horizontal, 0.1f);
    MouseDown(centre + Vector2{80.0f, 40.0f});
    MouseUp(centre + Vector2{80.0f, 40.0f});
    rt.Frames(30);
    EXPECT_EQ(horizontal, 0.0f);
}

// Held controls of a scheme switched off at the finish (as the in-game menu does) never hear
// their release: when the scheme comes back on the next run, nothing is held.
TEST_F(OnScreen, ASchemeSwitchedOffLetsGoOfItsHeldControls) {
    auto* pad = Use<Input::DPadController>(ControllerType::DPad);
    ASSERT_NE(pad, nullptr);
    MouseDown(Centre(pad->pedalButton->gameObject()));
    ASSERT_EQ(vertical, 1.0f);
    manager->DisableController();
    rt.Step();
    MouseUp({5.0f, 5.0f});
    manager->EnableController();
    rt.Frames(2);
    EXPECT_FALSE(pad->pedalButton->IsClicking());
    EXPECT_EQ(vertical, 0.0f) << "the car would drive itself";

    auto* stick = Use<Input::JoystickController>(ControllerType::JoyStick);
    ASSERT_NE(stick, nullptr);
    const Engine::UI::Rect base = Engine::UI::RectTransform::Of(stick->joystick->gameObject()).ScreenRect();
    MouseDown({base.x + base.width * 0.5f, base.y + base.height * 0.95f});
    rt.Step();
    ASSERT_GT(vertical, 0.5f);
    manager->DisableController();
    rt.Step();
    manager->EnableController();
    rt.Frames(2);
    EXPECT_EQ(vertical, 0.0f);
    MouseUp({5.0f, 5.0f});
}

// The tilt scheme reads the simulated sensor, which the arrow keys tilt on a desktop.
TEST_F(OnScreen, TheKeyboardTiltsTheSimulatedSensorOfTheTiltScheme) {
    auto* tilt = Use<Input::AcceleratorController>(ControllerType::Accelerator);
    ASSERT_NE(tilt, nullptr);
    auto& input = Engine::Input::System();
    input.QueueKeyDown(Engine::KeyCode::UpArrow);
    input.QueueKeyDown(Engine::KeyCode::RightArrow);
    rt.Seconds(0.5f, 0.02f);
    EXPECT_LT(input.Acceleration().z, -0.2f);
    EXPECT_GT(input.Acceleration().x, 0.0f);
    EXPECT_EQ(vertical, 1.0f);
    EXPECT_GT(horizontal, 0.0f);
    input.QueueKeyUp(Engine::KeyCode::UpArrow);
    input.QueueKeyUp(Engine::KeyCode::RightArrow);
    rt.Seconds(1.0f, 0.02f);
    EXPECT_EQ(input.Acceleration().x, 0.0f);
    EXPECT_EQ(input.Acceleration().z, 0.0f);
    EXPECT_EQ(vertical, 0.0f);
    EXPECT_EQ(horizontal, 0.0f);
    input.QueueKeyDown(Engine::KeyCode::DownArrow);
    rt.Seconds(0.5f, 0.02f);
    EXPECT_EQ(vertical, -1.0f) << "screen toward the ground: brake";
    input.QueueKeyUp(Engine::KeyCode::DownArrow);
}

}  // namespace
