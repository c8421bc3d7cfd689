/*
 * Sends pointer events through the UI event system to an on-screen joystick, then follows the
 * offset into the JoystickController and back to zero on a restart. The fixture provides the
 * screen and canvas, Element builds sized widgets, and Pointer converts canvas points to screen
 * points.
 */
#include <gtest/gtest.h>

#include "driving/controls/OnScreenJoystick.h"
#include "driving/core/ResetManager.h"
#include "driving/input/JoystickController.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace Zorvik::Input;
using Engine::Vector2;
using Engine::UI::PointerPhase;

// A 1280 x 720 screen with one unscaled canvas; points are canvas points (origin at the centre).
class Joystick : public ::testing::Test {
protected:
    Joystick() {
        Engine::UI::UISystem::Current().SetScreenSize({1280.0f, 720.0f});
        canvas = &Engine::GameObject::Create("canvas").AddComponent<Engine::UI::Canvas>();
    }
    Engine::GameObject& Element(const std::string& name, Vector2 size, Engine::Transform& parent) {
        Engine::GameObject& object = Engine::GameObject::Create(name, &parent);
        Engine::UI::RectTransform::Of(object).SetSizeDelta(size);
        object.AddComponent<Engine::UI::Image>();
        return object;
    }
    static void Pointer(PointerPhase phase, Vector2 at) {
        // Adds half the screen size, since the event system counts from a corner: canvas point
        // (50, 0) becomes screen point (690, 360).
        Engine::UI::EventSystem::Current().InjectPointer(Engine::UI::EventSystem::kMouseId, phase,
                                                         at + Vector2{640.0f, 360.0f});
    }

    Engine::Testing::TestRuntime rt;
    Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(Joystick, TheJoystickReportsItsHandleOffsetAndARestartCentresIt) {
    Engine::GameObject& hub = Engine::GameObject::Create("restart");
    auto& reset = hub.AddComponent<Zorvik::Core::ResetManager>();
    Engine::GameObject& base = Element("base", {200.0f, 200.0f}, canvas->transform());
    auto& stick = base.AddComponent<OnScreenJoystick>();
    Engine::GameObject& knob = Element("knob", {60.0f, 60.0f}, base.transform());
    stick.handle = &Engine::UI::RectTransform::Of(knob);
    auto& scheme = base.AddComponent<JoystickController>();
    scheme.joystick = &stick;
    // Lets a frame pass so that the components have started before the first press.
    rt.Step();

    // The base is 200 wide, so its radius is 100 and an offset of 50 reads as 50 / 100 = 0.5.
    Pointer(PointerPhase::Down, {50, 0});
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick.Vertical(), 0.0f, 1e-4f);
    // Unlimited, this would read 400 / 100 = 4; the length is cut to 1 and the handle stops 100
    // from the centre.
    Pointer(PointerPhase::Move, {0, 400});  // far beyond the base: magnitude 1
    EXPECT_NEAR(stick.Horizontal(), 0.0f, 1e-4f);
    EXPECT_NEAR(stick.Vertical(), 1.0f, 1e-4f);
    // The stick answers the pointer at once, but the scheme takes over the value only when a frame
    // runs.
    rt.Step();
    EXPECT_NEAR(scheme.Vertical(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick.handle->AnchoredPosition().y, 100.0f, 1e-3f);

    // No step follows, so stick, scheme and handle must all be back at zero when ResetGame
    // returns.
    reset.ResetGame();
    EXPECT_EQ(stick.Direction(), Vector2{});
    EXPECT_EQ(scheme.Vertical(), 0.0f);
    EXPECT_EQ(stick.handle->AnchoredPosition(), Vector2{});
}

}  // namespace
