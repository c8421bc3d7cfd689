#include <gtest/gtest.h>

#include <vector>

#include "driving/controls/ControlButton.h"
#include "driving/input/AcceleratorController.h"
#include "driving/input/DPadController.h"
#include "driving/input/KeyboardController.h"
#include "driving/input/SteeringWheelController.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/PersistentLocalData.h"

namespace {

using namespace Zorvik::Input;

TEST(AcceleratorController, ThrottleAndBrakeFromTheThroughScreenTilt) {
    struct Case {
        float z;
        float vertical;
    };
    const Case cases[] = {
        {-1.0f, 1.0f},                // lying flat, screen up: full throttle
        {-0.2f, 1.0f},                // full from -0.2
        {-0.1f, 0.5f}, {0.0f, 0.0f},  // upright
        {0.1f, -0.5f},                // toward the ground: brake or back
        {0.5f, -1.0f}, {1.0f, -1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(AcceleratorController::TiltVertical(c.z), c.vertical, 1e-6f) << c.z;
}

TEST(AcceleratorController, SteeringIsTheSidewaysTiltTimesTheUnclampedSensitivity) {
    Engine::Testing::TestRuntime rt;
    Zorvik::LocalData::PersistentLocalData::ClearData();  // fresh settings of this runtime
    auto& scheme = Engine::GameObject::Create("tilt").AddComponent<AcceleratorController>();
    rt.Step();
    // The stored default sensitivity is 70 until the controls screen stores a value.
    EXPECT_FLOAT_EQ(scheme.sensitivity, 70.0f);
    Engine::Input::System().Settings().acceleration = {0.5f, 0.0f, -1.0f};
    rt.Step();
    EXPECT_FLOAT_EQ(scheme.Horizontal(), 35.0f);
    EXPECT_FLOAT_EQ(scheme.Vertical(), 1.0f);
    EXPECT_FALSE(scheme.Brake());
}

TEST(SteeringWheelController, SteeringIsTheDialAngleInHundredthsOfItsLimit) {
    struct Case {
        float angle;
        float steering;
    };
    const Case cases[] = {{150.0f, 1.0f}, {-150.0f, -1.0f}, {75.0f, 0.5f}, {30.0f, 0.2f}, {1.2f, 0.01f}, {0.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_EQ(SteeringWheelController::SteeringOf(c.angle, 150.0f), c.steering) << c.angle;
}

TEST(SteeringWheelController, ALetGoDialSpringsBackTwentyDegreesAFrame) {
    struct Case {
        float start;
        std::vector<float> frames;
    };
    const Case cases[] = {
        {30.0f, {10.0f, 0.0f, 0.0f}},
        {-30.0f, {-10.0f, 0.0f}},
        {150.0f, {130.0f, 110.0f, 90.0f}},
        {19.0f, {0.0f}},
        {0.0f, {0.0f}},
    };
    Engine::Testing::TestRuntime rt;
    auto& wheel = Engine::GameObject::Create("wheel").AddComponent<SteeringWheelController>();
    rt.Step();
    for (const Case& c : cases) {
        wheel.SetSteeringWheelAngle(c.start);
        for (float expected : c.frames) {
            wheel.ReceiveInput();
            EXPECT_FLOAT_EQ(wheel.SteeringWheelAngle(), expected) << "from " << c.start;
        }
    }
}

TEST(SteeringWheelController, DraggingAroundTheCentreTurnsTheDialWithinItsLimits) {
    Engine::Testing::TestRuntime rt;
    auto& wheel = Engine::GameObject::Create("wheel").AddComponent<SteeringWheelController>();
    rt.Step();
    // No dial image: the centre is the screen origin.
    Engine::UI::PointerEventData e;
    e.position = {0.0f, 100.0f};
    wheel.OnDialDown(e);
    EXPECT_TRUE(e.used);
    e.position = {100.0f, 0.0f};  // a quarter turn clockwise
    wheel.OnDialDrag(e);
    wheel.ReceiveInput();
    EXPECT_FLOAT_EQ(wheel.SteeringWheelAngle(), 90.0f);
    EXPECT_FLOAT_EQ(wheel.Horizontal(), 0.6f);
    e.position = {1.0f, -100.0f};  // another quarter turn: past the limit
    wheel.OnDialDrag(e);
    wheel.ReceiveInput();
    EXPECT_FLOAT_EQ(wheel.SteeringWheelAngle(), 150.0f);
    EXPECT_FLOAT_EQ(wheel.Horizontal(), 1.0f);
    e.position = {2.0f, 2.0f};  // inside the dead zone: no turn
    wheel.OnDialDrag(e);
    wheel.ReceiveInput();
    EXPECT_FLOAT_EQ(wheel.SteeringWheelAngle(), 150.0f);
    e.position = {-100.0f, 0.0f};  // left of the centre turns the other way
    wheel.OnDialDrag(e);
    wheel.ReceiveInput();
    EXPECT_FLOAT_EQ(wheel.SteeringWheelAngle(), 150.0f - (90.0f - 45.0f));
    // Only the end of a drag lets go.
    EXPECT_TRUE(wheel.SteeringWheelPressed());
    wheel.OnDialEndDrag(e);
    wheel.ReceiveInput();
    EXPECT_FLOAT_EQ(wheel.SteeringWheelAngle(), 85.0f);
}

class DPad : public ::testing::Test {
protected:
    DPad() {
        Engine::GameObject& object = Engine::GameObject::Create("dpad");
        pad = &object.AddComponent<DPadController>();
        left = &Engine::GameObject::Create("left", &object.transform()).AddComponent<ControlButton>();
        right = &Engine::GameObject::Create("right", &object.transform()).AddComponent<ControlButton>();
        pedal = &Engine::GameObject::Create("pedal", &object.transform()).AddComponent<ControlButton>();
        back = &Engine::GameObject::Create("back", &object.transform()).AddComponent<ControlButton>();
        pad->leftButon = left;
        pad->rightButton = right;
        pad->pedalButton = pedal;
        pad->backWardButton = back;
    }
    // One frame of 0.07 s: a tenth of the ramp.
    float Frame() {
        rt.Step(0.07f);
        return pad->Horizontal();
    }

    Engine::Testing::TestRuntime rt;
    DPadController* pad = nullptr;
    ControlButton* left = nullptr;
    ControlButton* right = nullptr;
    ControlButton* pedal = nullptr;
    ControlButton* back = nullptr;
};

TEST_F(DPad, TheRampGrowsWhileTheDirectionStaysAndRestartsOnAChange) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Frame(), 0.0f);  // idle: the ramp grows all the same
    right->Clicking(true);
    EXPECT_NEAR(Frame(), 0.6f, 1e-5f);  // the first frame of a press uses the grown ramp
    EXPECT_NEAR(Frame(), 0.1f, 1e-5f);  // then it restarts
    EXPECT_NEAR(Frame(), 0.2f, 1e-5f);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(pad->Horizontal(), 1.0f);  // full lock after 0.7 s
    right->Clicking(false);
    EXPECT_EQ(Frame(), 0.0f);
    left->Clicking(true);
    EXPECT_NEAR(Frame(), -0.1f, 1e-5f);
    EXPECT_NEAR(Frame(), -0.1f, 1e-5f);
    EXPECT_NEAR(Frame(), -0.2f, 1e-5f);
    // Right while left is still held: right wins, and the ramp restarts the frame after.
    right->Clicking(true);
    EXPECT_NEAR(Frame(), 0.3f, 1e-5f);
    EXPECT_NEAR(Frame(), 0.1f, 1e-5f);
    EXPECT_EQ(pad->Direction(), 2);
}

TEST_F(DPad, PedalsAndButtons) {
    pedal->Clicking(true);
    back->Clicking(true);
    Frame();
    EXPECT_EQ(pad->Vertical(), 1.0f);  // the pedal wins over reverse
    pedal->Clicking(false);
    Frame();
    EXPECT_EQ(pad->Vertical(), -1.0f);
    back->Clicking(false);
    Frame();
    EXPECT_EQ(pad->Vertical(), 0.0f);
}

TEST(KeyboardController, ArrowsAndLettersDriveSpaceBrakesLeftShiftIsTheHandbrake) {
    Engine::Testing::TestRuntime rt;
    auto& keys = Engine::GameObject::Create("keys").AddComponent<KeyboardController>();
    std::vector<float> verticals;
    keys.UpdateInput().Subscribe([&](float, float v, bool, bool) { verticals.push_back(v); });
    auto& input = Engine::Input::System();
    input.QueueKeyDown(Engine::KeyCode::UpArrow);
    input.QueueKeyDown(Engine::KeyCode::A);
    input.QueueKeyDown(Engine::KeyCode::Space);
    rt.Step(0.1f);
    EXPECT_NEAR(keys.Vertical(), 0.3f, 1e-5f);  // the axis ramps 3 units per second
    EXPECT_NEAR(keys.Horizontal(), -0.3f, 1e-5f);
    EXPECT_TRUE(keys.Brake());
    EXPECT_FALSE(keys.HandBrake());
    input.QueueKeyUp(Engine::KeyCode::Space);
    input.QueueKeyDown(Engine::KeyCode::LeftShift);
    input.QueueKeyUp(Engine::KeyCode::UpArrow);
    input.QueueKeyDown(Engine::KeyCode::S);
    rt.Step(0.1f);
    EXPECT_FALSE(keys.Brake());
    EXPECT_TRUE(keys.HandBrake());
    EXPECT_LT(keys.Vertical(), 0.0f);  // snaps through zero toward reverse
    EXPECT_EQ(verticals.size(), 2u);   // one event a frame
}

}  // namespace
