/*
 * Injects pointer events into a headless UI tree and checks which events buttons, repeaters and
 * toggles raise and which look they show. The fixture builds a button with its view and writes
 * each raised event to one shared list, which a test empties as it checks it. Looks are compared
 * by the name of the sprite on the image. Repeater tests also step the clock by hand, so the frame
 * of each repeat is known. The toggle fixture builds on the button fixture and reuses its scene
 * and event list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/input/ButtonAnimatedView.h"
#include "framework/input/ButtonView.h"
#include "framework/input/ButtonViewAlpha.h"
#include "framework/input/RepeaterButton.h"
#include "framework/input/ToggleButton.h"
#include "framework/input/ToggleButtonView.h"
#include "framework/input/ToggleButtonViewText.h"
#include "tests/framework/UiScene.h"

namespace FrameworkTests {
namespace {

using namespace Quillfen::Input;
using Engine::Vector2;
using Strings = std::vector<std::string>;

// The name is all that the tests compare, so the sprite needs no picture.
std::shared_ptr<const Engine::UI::Sprite> NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<Engine::UI::Sprite>();
    sprite->name = name;
    return sprite;
}

std::string SpriteName(const Engine::UI::Image& image) { return image.sprite ? image.sprite->name : "none"; }

// A list that scrolls under the finger: presses on its children can turn into drags.
class DragSurface : public Engine::Behaviour, public Engine::UI::IDragHandler {
public:
    // Having a drag handler above the button is what lets a press on it turn into a drag.
    void OnDrag(Engine::UI::PointerEventData&) override { ++drags; }
    int drags = 0;
};

class Buttons : public ::testing::Test {
protected:
    // A button with a sprite view at the centre of the screen, optionally inside a drag surface.
    template <class B = Button>
    B& MakeButton(bool inDragSurface = false, bool withDisabledSprite = true) {
        Engine::Transform* parent = &ui.canvas->transform();
        if (inDragSurface) {
            // The list reaches 300 units from the centre and the button 50, so a pointer at x =
            // 200 is off the button but still on the list.
            Engine::GameObject& list = UiScene::Element("list", *parent);
            Engine::UI::RectTransform::Of(list).SetSizeDelta({600.0f, 600.0f});
            list.AddComponent<DragSurface>();
            parent = &list.transform();
        }
        Engine::GameObject& object = UiScene::Element("button", *parent);
        auto& view = object.AddComponent<ButtonView>();
        view.image = object.GetComponent<Engine::UI::Image>();
        view.normalSprite = NamedSprite("normal");
        view.pressedSprite = NamedSprite("pressed");
        if (withDisabledSprite) view.disabledSprite = NamedSprite("disabled");
        B& button = object.AddComponent<B>();
        // All three events go into one list, so a test can check their order as well as their
        // number.
        button.ButtonDown.Subscribe([this] { events.push_back("down"); });
        button.ButtonUp.Subscribe([this] { events.push_back("up"); });
        button.ButtonExit.Subscribe([this] { events.push_back("exit"); });
        return button;
    }
    std::string Look(Button& button) { return SpriteName(*button.GetComponent<Engine::UI::Image>()); }
    // Empties the list as it returns it, so each check sees just the events since the previous
    // one.
    Strings Take() { return std::exchange(events, {}); }

    // Declared before the scene, so the runtime exists when the scene creates its canvas and is
    // destroyed after it.
    Engine::Testing::TestRuntime rt;
    UiScene ui;
    Strings events;
};

TEST_F(Buttons, PressAndReleaseRaiseDownThenUp) {
    Button& button = MakeButton();
    UiScene::Down({0, 0});
    EXPECT_TRUE(button.Pressed());
    EXPECT_EQ(Look(button), "pressed");
    // The button covers -50 to 50 on both axes, so (10, 10) is still on it and the release counts
    // as a click.
    UiScene::Up({10, 10});
    EXPECT_EQ(Take(), (Strings{"down", "up"}));
    EXPECT_FALSE(button.Pressed());
    EXPECT_EQ(Look(button), "normal");
    // Slid off before the release: the exit ends the press, the release is no click.
    UiScene::Down({0, 0});
    UiScene::Move({300, 0});
    UiScene::Up({300, 0});
    EXPECT_EQ(Take(), (Strings{"down", "exit"}));
    // Released elsewhere in one step: the release reaches the pressed button first.
    UiScene::Down({0, 0});
    UiScene::Up({300, 0});
    EXPECT_EQ(Take(), (Strings{"down", "up", "exit"}));
}

TEST_F(Buttons, ADragReleaseIsNoClickAndTheButtonStaysPressed) {
    // The drag surface matters here: the same small move ends as a dragged release instead of a
    // click.
    Button& button = MakeButton(true);
    UiScene::Down({0, 0});
    UiScene::Move({30, 0});  // past the drag threshold, still over the button
    UiScene::Up({30, 0});
    EXPECT_EQ(Take(), Strings{"down"});
    EXPECT_TRUE(button.Pressed());
    // It stays pressed until the pointer leaves it, or until the next press is released.
    UiScene::Move({200, 0});
    // The exit is raised only now, as the mouse goes on hovering over the button after its
    // release.
    EXPECT_EQ(Take(), Strings{"exit"});
    EXPECT_FALSE(button.Pressed());

    UiScene::Down({0, 0});
    UiScene::Move({30, 0});
    UiScene::Up({30, 0});
    UiScene::Tap({30, 0});
    // The first "down" belongs to the dragged press, whose release raised nothing; the tap adds
    // the second "down" and the "up".
    EXPECT_EQ(Take(), (Strings{"down", "down", "up"}));
}

TEST_F(Buttons, AFingerLiftedAfterADragLeavesTheButton) {
    Button& button = MakeButton(true);
    // Pointer 0 stands for a finger, unlike the default mouse pointer. A lifted finger no longer
    // hovers, so the exit comes with the release and clears the press that a mouse would leave
    // standing.
    UiScene::Down({0, 0}, 0);
    UiScene::Move({30, 0}, 0);
    UiScene::Up({30, 0}, 0);
    EXPECT_EQ(Take(), (Strings{"down", "exit"}));
    EXPECT_FALSE(button.Pressed());
}

TEST_F(Buttons, ExitOnAnUnpressedButtonIsStillRaised) {
    Button& button = MakeButton();
    // Moves on and off without pressing: entering raises nothing and leaving raises the exit.
    UiScene::Move({0, 0});
    UiScene::Move({300, 300});
    EXPECT_EQ(Take(), Strings{"exit"});
    EXPECT_FALSE(button.Pressed());
}

TEST_F(Buttons, ADisabledButtonRaisesNothingAndShowsItsDisabledLook) {
    struct Case {
        bool disabledSprite;
        const char* look;
    };
    // The second case has no disabled sprite, and the image then keeps showing the normal one.
    for (const Case& c : {Case{true, "disabled"}, Case{false, "normal"}}) {
        Button& button = MakeButton(false, c.disabledSprite);
        button.DisableInput();
        EXPECT_EQ(Look(button), c.look);
        // The image stops being a hit target, so the tap below does not reach the button. The
        // direct calls after it check that the handlers refuse by themselves too.
        EXPECT_FALSE(button.InputArea()->raycastTarget);
        UiScene::Tap({0, 0});
        Engine::UI::PointerEventData data;
        button.OnPointerDown(data);  // even when reached directly
        button.OnPointerExit(data);
        EXPECT_TRUE(Take().empty());
        EXPECT_FALSE(button.Pressed());
        button.EnableInput();
        EXPECT_EQ(Look(button), "normal");
        UiScene::Tap({0, 0});
        EXPECT_EQ(Take(), (Strings{"down", "up"}));
        // Removes the button before the next case puts another at the same spot, where both would
        // report to the same list.
        rt->DestroyImmediate(button.gameObject());
    }
}

TEST_F(Buttons, ShowAndHideSwitchTheObject) {
    Button& button = MakeButton();
    button.Hide();
    EXPECT_FALSE(button.gameObject().ActiveSelf());
    UiScene::Tap({0, 0});
    EXPECT_TRUE(Take().empty());
    button.Show();
    UiScene::Tap({0, 0});
    EXPECT_EQ(Take(), (Strings{"down", "up"}));
}

TEST_F(Buttons, TheRepeaterFiresAfterHoldAndEveryIntervalPlusAFrame) {
    auto& repeater = MakeButton<RepeaterButton>();
    std::vector<int> firedOn;
    int frame = 0;
    // Captures frame by reference, so each repeat records the number of the step it happened in.
    repeater.ButtonHeld.Subscribe([&] { firedOn.push_back(frame); });
    UiScene::Down({0, 0});
    // Steps of 0.125 s add up without rounding error, which makes the frame numbers exact. The
    // first repeat comes at step 9, 1.125 s after the press, and the others follow five steps, or
    // 0.625 s, apart.
    for (frame = 1; frame <= 20; ++frame) rt.Step(0.125f);
    EXPECT_EQ(firedOn, (std::vector<int>{9, 14, 19}));

    // Released: both timers start again.
    UiScene::Up({0, 0});
    rt.Step(0.125f);
    EXPECT_FLOAT_EQ(repeater.HoldTimer(), 0.0f);
    EXPECT_FLOAT_EQ(repeater.IntervalTimer(), 0.0f);

    // Held 0.9 s: nothing yet.
    firedOn.clear();
    UiScene::Down({0, 0});
    // This is 18 steps of 0.05 s. Time left over from the earlier hold would make the repeater
    // fire here.
    rt.Seconds(0.9f, 0.05f);
    EXPECT_TRUE(firedOn.empty());
    UiScene::Up({0, 0});
    rt.Step(0.05f);

    // Frozen time never repeats.
    Engine::Time::SetTimeScale(0.0f);
    UiScene::Down({0, 0});
    // These 40 steps would be 5 s of running time, enough for several repeats, but at scale 0 the
    // hold timer does not move.
    for (frame = 1; frame <= 40; ++frame) rt.Step(0.125f);
    EXPECT_TRUE(firedOn.empty());
    EXPECT_FLOAT_EQ(repeater.HoldTimer(), 0.0f);
}

// A held button switched off never hears its release: it lets go at once, so a repeater stops
// repeating and shows no pressed look.
TEST_F(Buttons, AHeldButtonSwitchedOffLetsGo) {
    auto& repeater = MakeButton<RepeaterButton>();
    int fired = 0;
    repeater.ButtonHeld.Subscribe([&] { ++fired; });
    UiScene::Down({0, 0});
    rt.Step(0.125f);
    ASSERT_TRUE(repeater.Pressed());
    // Switched off while the pointer is still down, so no release comes to end the press.
    repeater.DisableInput();
    EXPECT_FALSE(repeater.Pressed());
    // Three seconds is well past the first repeat at 1.125 s, so a press that was still held would
    // show up in the count.
    rt.Seconds(3.0f, 0.125f);
    EXPECT_EQ(fired, 0);
    repeater.EnableInput();
    EXPECT_EQ(Look(repeater), "normal");

    // Created at the same spot as the repeater but later, so it lies on top and takes the press.
    Button& plain = MakeButton();
    UiScene::Down({0, 0});
    rt.Step(0.125f);
    ASSERT_TRUE(plain.Pressed());
    // Here the whole object goes off and on again, not just its input; the press must not survive
    // that either.
    plain.gameObject().SetActive(false);
    plain.gameObject().SetActive(true);
    EXPECT_FALSE(plain.Pressed());
    EXPECT_EQ(Look(plain), "normal");
}

TEST_F(Buttons, ColourAndAnimatedViews) {
    Engine::GameObject& object = ui.Element("tinted");
    auto& tint = object.AddComponent<ButtonViewAlpha>();
    tint.image = object.GetComponent<Engine::UI::Image>();
    tint.normalColor = {1, 1, 1, 1};
    tint.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    tint.disabledColor = {1, 1, 1, 0.25f};
    struct Case {
        bool active;
        bool pressed;
        Engine::Color color;
    };
    // Calls the view directly, without a button. The third case shows that disabled wins over
    // pressed.
    for (const Case& c : {Case{true, false, tint.normalColor}, Case{true, true, tint.pressedColor},
                          Case{false, true, tint.disabledColor}, Case{false, false, tint.disabledColor}}) {
        tint.SetView(c.active, c.pressed);
        EXPECT_EQ(tint.image->color, c.color) << c.active << c.pressed;
    }

    auto& animator = object.AddComponent<Engine::Animator>();
    auto& animated = object.AddComponent<ButtonAnimatedView>();
    animated.animator = &animator;
    // Neither call sets the flag: it takes a button that is both active and pressed, as in the
    // third call.
    animated.SetView(false, true);
    animated.SetView(true, false);
    EXPECT_FALSE(animator.GetBool("Input"));
    animated.SetView(true, true);
    EXPECT_TRUE(animator.GetBool("Input"));
    animated.SetView(true, false);  // never set back
    EXPECT_TRUE(animator.GetBool("Input"));
}

class Toggles : public Buttons {
protected:
    ToggleButton& MakeToggle(bool preset, bool withText = false) {
        Engine::GameObject& object = ui.Element("toggle");
        // Kept inactive while it is put together, so the preset value and the view are in place
        // when the toggle wakes.
        object.SetActive(false);
        if (withText) {
            auto& view = object.AddComponent<ToggleButtonViewText>();
            view.image = object.GetComponent<Engine::UI::Image>();
            view.trueSprite = NamedSprite("on");
            view.falseSprite = NamedSprite("off");
            Engine::GameObject& labelObject = Engine::GameObject::Create("label", &object.transform());
            view.label = &labelObject.AddComponent<Engine::UI::Text>();
            // The label is no hit target, so it cannot take the press meant for the toggle.
            view.label->raycastTarget = false;
            view.trueText = "ON";
            view.falseText = "OFF";
        } else {
            auto& view = object.AddComponent<ToggleButtonView>();
            view.image = object.GetComponent<Engine::UI::Image>();
            view.trueSprite = NamedSprite("on");
            view.falseSprite = NamedSprite("off");
        }
        auto& toggle = object.AddComponent<ToggleButton>();
        toggle.Value = preset;
        // Subscribed before waking, so an announcement of the preset value would land in the list;
        // the first toggle test checks that there is none.
        toggle.ValueChanged.Subscribe([this](bool v) { events.push_back(v ? "true" : "false"); });
        object.SetActive(true);  // wakes with the preset value shown
        return toggle;
    }
    std::string Look(ToggleButton& t) { return SpriteName(*t.GetComponent<Engine::UI::Image>()); }
};

TEST_F(Toggles, APressFlipsAndSetValueAlwaysAnnounces) {
    ToggleButton& toggle = MakeToggle(true);
    EXPECT_EQ(Look(toggle), "on");
    EXPECT_TRUE(Take().empty());
    UiScene::Down({0, 0});
    EXPECT_EQ(Take(), Strings{"false"});  // on the press, not the release
    EXPECT_EQ(Look(toggle), "off");
    UiScene::Up({0, 0});
    EXPECT_TRUE(Take().empty());
    toggle.SetValue(true);
    // The value is already true here, yet it is announced again: SetValue does not compare it with
    // the old one.
    toggle.SetValue(true);
    EXPECT_EQ(Take(), (Strings{"true", "true"}));
    EXPECT_TRUE(toggle.Value);
    EXPECT_EQ(Look(toggle), "on");
}

TEST_F(Toggles, TheTextViewShowsSpriteAndLabel) {
    ToggleButton& toggle = MakeToggle(false, true);
    auto* view = toggle.GetComponent<ToggleButtonViewText>();
    EXPECT_EQ(view->label->GetText(), "OFF");
    // One tap flips the preset false to true, and the sprite and the label must change together.
    UiScene::Tap({0, 0});
    EXPECT_EQ(view->label->GetText(), "ON");
    EXPECT_EQ(Look(toggle), "on");
}

}  // namespace
}  // namespace FrameworkTests
