/*
 * Checks how queued key, pointer, mouse and text events turn into the state that game code reads
 * each frame. Tests queue events on the InputSystem, call Step to apply them, and then read the
 * result, either from the module or through the static Input functions, which see the same state.
 * One-frame facts, such as a key going down or a finger being lifted, have to be read before the
 * next Step clears them. Axis values depend on the length of the step, so those tests pass round
 * step times.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestRuntime.h"

namespace Engine {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class InputSystemTest : public ::testing::Test {
protected:
    Testing::TestRuntime runtime;
    // Refers to the module owned by runtime, so it has to be declared after it: members are
    // initialised in order of declaration.
    InputSystem& input = runtime->Module<InputSystem>();
};

TEST(KeyCodeTest, EveryKeyHasANameThatMapsBack) {
    // Goes through each value from 1 up to Count. Two keys sharing a name would fail here, because
    // a name maps back to one key only.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        const auto key = static_cast<KeyCode>(i);
        const std::string_view name = KeyCodeName(key);
        ASSERT_FALSE(name.empty()) << i;
        ASSERT_NE(name, "None") << i;
        EXPECT_EQ(KeyCodeFromName(name), key) << name;
    }
    EXPECT_EQ(KeyCodeFromName("LeftShift"), KeyCode::LeftShift);
    // Names are case-sensitive, and an unknown one gives nullopt. In the other direction, a value
    // that is no key gives "None".
    EXPECT_EQ(KeyCodeFromName("leftshift"), std::nullopt);
    EXPECT_EQ(KeyCodeName(KeyCode::Count), "None");
}

TEST_F(InputSystemTest, KeyHeldAcrossFramesReportsDownAndUpOnce) {
    input.QueueKeyDown(KeyCode::Space);
    runtime.Step(kDt);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));

    input.QueueKeyDown(KeyCode::Space);  // key repeat
    runtime.Step(kDt);
    // A repeated key-down while the key is held is no new press, so only GetKey stays true.
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));

    input.QueueKeyUp(KeyCode::Space);
    runtime.Step(kDt);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));

    runtime.Step(kDt);
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));
}

// A press shorter than a frame must not get lost: down, up and held are all true for that one
// frame, and all are false in the next.
TEST_F(InputSystemTest, KeyDownAndUpInOneFrameIsSeenAsAPress) {
    input.QueueKeyDown(KeyCode::Z);
    input.QueueKeyUp(KeyCode::Z);
    runtime.Step(kDt);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z));
    EXPECT_TRUE(Input::GetKey(KeyCode::Z));  // held for the one frame it was pressed in
    runtime.Step(kDt);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Z));
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
}

TEST_F(InputSystemTest, EventsTakeEffectOnlyAtTheNextFrame) {
    input.QueueKeyDown(KeyCode::Escape);
    // Queuing alone changes nothing; the press counts from the next Step and lasts for one frame.
    EXPECT_FALSE(input.BackPressed());
    runtime.Step(kDt);
    EXPECT_TRUE(input.BackPressed());
    runtime.Step(kDt);
    EXPECT_FALSE(input.BackPressed());
}

// The axis rises and falls at 3 units per second and snaps through zero on reversal.
TEST_F(InputSystemTest, HorizontalAxisRampsAndSnapsThroughZero) {
    input.QueueKeyDown(KeyCode::RightArrow);
    runtime.Step(0.1f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
    runtime.Step(0.1f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.6f, 1e-5f);
    // 0.6 + 3 * 0.5 would be 2.1, so the value is held at 1.
    runtime.Step(0.5f);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);  // never beyond 1

    input.QueueKeyUp(KeyCode::RightArrow);
    // Released, the axis falls at the same rate: 1 - 3 * 0.1 = 0.7. The raw axis has no ramp and
    // is 0 at once.
    runtime.Step(0.1f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.7f, 1e-5f);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);

    input.QueueKeyDown(KeyCode::A);  // the other direction, through its alternative key
    runtime.Step(0.1f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-5f);  // 0.7 snapped to 0, then -0.3

    input.QueueKeyDown(KeyCode::D);  // both directions held: back toward 0
    // Opposite keys cancel to a target of 0, and the axis ramps there without a snap: -0.3 + 3 *
    // 0.05 = -0.15.
    runtime.Step(0.05f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.15f, 1e-5f);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputSystemTest, VerticalAxisFollowsArrowAndLetterKeys) {
    struct Case {
        KeyCode key;
        float sign;
    };
    for (const Case c :
         {Case{KeyCode::UpArrow, 1}, Case{KeyCode::W, 1}, Case{KeyCode::DownArrow, -1}, Case{KeyCode::S, -1}}) {
        // Starts each key from a clean axis. 0.2 s at 3 units per second gives 0.6 with the sign
        // of the key, and the 1 s after the release is more than enough to return to 0.
        input.ResetAxes();
        input.QueueKeyDown(c.key);
        runtime.Step(0.2f);
        EXPECT_NEAR(input.GetAxis("Vertical"), 0.6f * c.sign, 1e-5f) << KeyCodeName(c.key);
        EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
        input.QueueKeyUp(c.key);
        runtime.Step(1.0f);
        EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
    }
    // An unknown axis reads as 0 and is no error.
    EXPECT_EQ(input.GetAxis("NoSuchAxis"), 0.0f);
}

TEST_F(InputSystemTest, TwoFingersAreTrackedOnTheirOwn) {
    input.QueuePointerDown(0, {100, 100});
    input.QueuePointerDown(1, {500, 300});
    runtime.Step(kDt);
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).id, 0);
    EXPECT_EQ(input.GetTouch(1).id, 1);
    EXPECT_EQ(input.GetTouch(0).phase, PointerPhase::Began);
    EXPECT_EQ(input.PointerEvents().size(), 2u);

    input.QueuePointerMove(1, {520, 310});
    runtime.Step(kDt);
    const PointerState* first = input.FindPointer(0);
    const PointerState* second = input.FindPointer(1);
    // FindPointer gives null for an unknown id, so both are checked before they are read.
    ASSERT_TRUE(first && second);
    // Finger 0 had no event this frame and is Stationary. Finger 1 went from (500, 300) to (520,
    // 310), a delta of (20, 10), while its pressPosition stays where it first touched.
    EXPECT_EQ(first->phase, PointerPhase::Stationary);
    EXPECT_EQ(first->position, Vector2(100, 100));
    EXPECT_EQ(second->phase, PointerPhase::Moved);
    EXPECT_EQ(second->delta, Vector2(20, 10));
    EXPECT_EQ(second->pressPosition, Vector2(500, 300));

    input.QueuePointerUp(0, {100, 100});
    runtime.Step(kDt);
    ASSERT_EQ(input.TouchCount(), 2);  // the ended finger is still seen this frame
    EXPECT_EQ(input.FindPointer(0)->phase, PointerPhase::Ended);
    EXPECT_TRUE(input.FindPointer(1)->pressed);
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.PointerEvents()[0].id, 0);
    EXPECT_EQ(input.PointerEvents()[0].phase, PointerPhase::Ended);

    runtime.Step(kDt);
    ASSERT_EQ(input.TouchCount(), 1);
    // Once the ended finger is gone, index 0 belongs to finger 1. An index is only a place in this
    // frame's list; the id is what follows a finger.
    EXPECT_EQ(input.GetTouch(0).id, 1);
    EXPECT_EQ(input.FindPointer(0), nullptr);
}

TEST_F(InputSystemTest, TapWithinOneFrameKeepsBothEventsInOrder) {
    input.QueuePointerDown(3, {10, 20});
    // The release point differs from the press point, so a move is inserted before the end: two
    // queued calls give three events.
    input.QueuePointerUp(3, {12, 20});
    runtime.Step(kDt);
    const auto& events = input.PointerEvents();
    ASSERT_EQ(events.size(), 3u);  // began, moved to the release point, ended
    EXPECT_EQ(events[0].phase, PointerPhase::Began);
    EXPECT_EQ(events[1].phase, PointerPhase::Moved);
    EXPECT_EQ(events[2].phase, PointerPhase::Ended);
    EXPECT_EQ(events[2].position, Vector2(12, 20));
}

TEST_F(InputSystemTest, MouseAndFingerAreSeparatePointers) {
    input.QueueMouseMove({50, 60});
    // A pointer press with the mouse id counts as mouse button 0, yet adds nothing to the touch
    // count.
    input.QueuePointerDown(kMousePointerId, {50, 60});
    input.QueuePointerDown(0, {300, 200});
    runtime.Step(kDt);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_EQ(input.TouchCount(), 1);  // the mouse is no touch
    ASSERT_EQ(input.Pointers().size(), 2u);
    EXPECT_EQ(input.Pointers()[0].kind, PointerKind::Mouse);
    EXPECT_EQ(input.Pointers()[0].phase, PointerPhase::Began);
    EXPECT_EQ(input.Pointers()[1].kind, PointerKind::Touch);

    input.QueuePointerUp(kMousePointerId, {70, 60});
    runtime.Step(kDt);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.FindPointer(kMousePointerId)->phase, PointerPhase::Ended);
    EXPECT_EQ(input.MousePosition(), Vector2(70, 60));
    EXPECT_TRUE(input.FindPointer(0)->pressed);  // the finger is unaffected
}

// Keys and mouse buttons are released as usual, but the finger ends as Canceled and not as Ended,
// so a reader can tell a touch that was cut off from a finger that was lifted.
TEST_F(InputSystemTest, ReleaseAllLetsGoOfEverything) {
    input.QueueKeyDown(KeyCode::LeftShift);
    input.QueuePointerDown(0, {1, 1});
    input.QueueMouseButton(1, true, {5, 5});
    runtime.Step(kDt);
    input.QueueReleaseAll();
    runtime.Step(kDt);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(input.GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    EXPECT_EQ(input.FindPointer(0)->phase, PointerPhase::Canceled);
}

TEST_F(InputSystemTest, TextArrivesOnlyWhileTextInputIsActive) {
    // Text queued while text input is off is dropped, not kept: it does not turn up after the
    // input is switched on.
    input.QueueText("ab");
    runtime.Step(kDt);
    EXPECT_EQ(input.InputString(), "");
    input.SetTextInputActive(true);
    input.QueueText("d\xC3\xA9");
    // Texts queued in the same frame are joined in order, and the string is empty again one frame
    // later.
    input.QueueText("f");
    runtime.Step(kDt);
    // The literal is split because f is a hexadecimal digit and would otherwise be read as part of
    // the escape before it.
    EXPECT_EQ(input.InputString(),
              "d\xC3\xA9"
              "f");
    runtime.Step(kDt);
    EXPECT_EQ(input.InputString(), "");
}

TEST_F(InputSystemTest, SensorsComeFromSettings) {
    EXPECT_FALSE(Input::GyroscopeSupported());
    EXPECT_EQ(Input::Acceleration(), Vector3(0, 0, 0));
    // Readings come straight from the settings, so a change shows at once, without a Step.
    input.Settings().acceleration = {0.25f, 0.0f, -1.0f};
    input.Settings().gyroscopeSupported = true;
    EXPECT_EQ(Input::Acceleration(), Vector3(0.25f, 0.0f, -1.0f));
    EXPECT_TRUE(Input::GyroscopeSupported());
}

}  // namespace
}  // namespace Engine
