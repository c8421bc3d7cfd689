/*
 * Drives the on-screen input widgets with injected pointer events and checks what they report:
 * held state, clicks, sprites and the chosen control scheme. The Widgets fixture starts an engine
 * runtime and a canvas, Element puts pressable images on it, and Pointer sends a press, move or
 * release at a canvas point to the event system. Some results are read straight after the event,
 * others once rt.Step() has run a frame. Dropdowns adds a dropdown for the two components that
 * fill it with control schemes, one of which also writes the choice to the settings file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "driving/controls/ButtonPath.h"
#include "driving/controls/ButtonViewChild.h"
#include "driving/controls/ControlButton.h"
#include "driving/controls/ControlButtonHold.h"
#include "driving/controls/ControllerTypeDropdown.h"
#include "driving/controls/ControllerTypeHandler.h"
#include "driving/controls/OnScreenJoystick.h"
#include "driving/controls/ToggleButton.h"
#include "driving/controls/UIButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/input/Button.h"
#include "localdata/PersistentLocalData.h"

namespace {

using namespace Zorvik::Input;
using Engine::Vector2;
using Engine::UI::PointerPhase;
using Zorvik::ControllerType;

std::shared_ptr<const Engine::UI::Sprite> NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<Engine::UI::Sprite>();
    sprite->name = name;
    return sprite;
}

std::string SpriteName(const Engine::UI::Image& image) { return image.sprite ? image.sprite->name : "none"; }

// A 1280 x 720 screen with one unscaled canvas; elements are placed by canvas point (origin at
// the screen's centre) and pressed through the real event system.
class Widgets : public ::testing::Test {
protected:
    Widgets() {
        Zorvik::LocalData::PersistentLocalData::ClearData();
        Engine::UI::UISystem::Current().SetScreenSize({1280.0f, 720.0f});
        canvas = &Engine::GameObject::Create("canvas").AddComponent<Engine::UI::Canvas>();
    }
    // With no parent given the element hangs directly on the canvas. At 100 x 100 it reaches 50
    // units from its point on each side, and its image is what a pointer can hit.
    Engine::GameObject& Element(const std::string& name, Vector2 at = {}, Engine::Transform* parent = nullptr) {
        Engine::GameObject& object = Engine::GameObject::Create(name, parent ? parent : &canvas->transform());
        auto& rect = Engine::UI::RectTransform::Of(object);
        rect.SetSizeDelta({100.0f, 100.0f});
        rect.SetAnchoredPosition(at);
        object.AddComponent<Engine::UI::Image>();
        return object;
    }
    // Moves the origin from the centre of the screen to its corner by adding half the screen size:
    // {-300, 0} becomes {340, 360}. The offset has to change together with the size set in the
    // constructor.
    static Vector2 Screen(Vector2 canvasPoint) { return canvasPoint + Vector2{640.0f, 360.0f}; }
    static void Pointer(PointerPhase phase, Vector2 at, int id = Engine::UI::EventSystem::kMouseId) {
        Engine::UI::EventSystem::Current().InjectPointer(id, phase, Screen(at));
    }

    Engine::Testing::TestRuntime rt;
    Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(Widgets, AControlButtonReleasedOutsideItsAreaStillLetsGo) {
    struct Case {
        const char* name;
        Vector2 release;
    };
    // The element spans -50 to 50 on both axes, so {10, 10} is still on it and {400, 0} is well
    // clear of it. {-900, -500} maps to {-260, -140}, outside the screen altogether.
    const Case cases[] = {{"inside", {10, 10}}, {"beside", {400, 0}}, {"off screen", {-900, -500}}};
    for (const Case& c : cases) {
        Engine::GameObject& object = Element(c.name);
        auto& button = object.AddComponent<ControlButton>();
        Pointer(PointerPhase::Down, {0, 0});
        EXPECT_TRUE(button.IsClicking()) << c.name;
        Pointer(PointerPhase::Move, c.release);
        EXPECT_TRUE(button.IsClicking()) << c.name;
        Pointer(PointerPhase::Up, c.release);
        EXPECT_FALSE(button.IsClicking()) << c.name;
        // Each case places its element at the centre, so the old one has to be gone before the
        // next press.
        rt->DestroyImmediate(object);
    }
}

TEST_F(Widgets, TwoFingersHoldTwoButtonsApart) {
    auto& gas = Element("gas", {-300, 0}).AddComponent<ControlButton>();
    auto& brake = Element("brake", {300, 0}).AddComponent<ControlButton>();
    Pointer(PointerPhase::Down, {-300, 0}, 0);
    Pointer(PointerPhase::Down, {300, 0}, 1);
    EXPECT_TRUE(gas.IsClicking());
    EXPECT_TRUE(brake.IsClicking());
    // Finger 0 lifts over neither button, so the release has to be matched by pointer id; matched
    // by place, gas would stay held.
    Pointer(PointerPhase::Up, {0, 300}, 0);
    EXPECT_FALSE(gas.IsClicking());
    EXPECT_TRUE(brake.IsClicking());
}

TEST_F(Widgets, AHoldButtonTellsTheSideOfThePress) {
    Engine::GameObject& object = Element("hold");
    // Widened to span -200 to 200, so a press at -100 falls on the left half and beside the two
    // child images, which cover only -50 to 50.
    Engine::UI::RectTransform::Of(object).SetSizeDelta({400.0f, 100.0f});
    auto& hold = object.AddComponent<ControlButtonHold>();
    auto& leftImage = *Element("left", {}, &object.transform()).GetComponent<Engine::UI::Image>();
    auto& rightImage = *Element("right", {}, &object.transform()).GetComponent<Engine::UI::Image>();
    hold.buttonImages = {&leftImage, &rightImage};
    hold.normalSprite = NamedSprite("normal");
    hold.activeSprite = NamedSprite("active");
    rt.Step();
    EXPECT_EQ(hold.HorizontalPosition(), 0);
    Pointer(PointerPhase::Down, {-100, 0});
    rt.Step();
    EXPECT_TRUE(hold.IsClicking());
    // The sign picks the image in the checks below, and zero would silently count as the right
    // side.
    ASSERT_NE(hold.HorizontalPosition(), 0);
    // Exactly the image of the pressed side lights up.
    EXPECT_EQ(SpriteName(hold.HorizontalPosition() < 0 ? leftImage : rightImage), "active");
    EXPECT_EQ(SpriteName(hold.HorizontalPosition() < 0 ? rightImage : leftImage), "normal");
    Pointer(PointerPhase::Up, {-100, 0});
    rt.Step();
    EXPECT_EQ(hold.HorizontalPosition(), 0);
    EXPECT_EQ(SpriteName(leftImage), "normal");
    EXPECT_EQ(SpriteName(rightImage), "normal");
}

TEST_F(Widgets, AToggleButtonClickedTwiceRaisesOnceAndHides) {
    Engine::GameObject& object = Element("toggle");
    auto& toggle = object.AddComponent<ToggleButton>();
    int clicks = 0;
    toggle.Clicked.Subscribe([&] { ++clicks; });
    Pointer(PointerPhase::Down, {0, 0});
    Pointer(PointerPhase::Up, {0, 0});
    Pointer(PointerPhase::Down, {0, 0});
    Pointer(PointerPhase::Up, {0, 0});
    // The first click hides the object, so the second pointer pair has nothing to hit. Calling
    // Clicking() directly goes round the event system and shows that the toggle itself refuses a
    // second click.
    toggle.Clicking();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(toggle.IsClickable());
    // SetToggle(true) arms the button again, so the same direct call now counts.
    toggle.SetToggle(true);
    toggle.Clicking();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AUIButtonRaisesWhileClickable) {
    auto& button = Element("button").AddComponent<UIButton>();
    int clicks = 0;
    button.Clicked.Subscribe([&] { ++clicks; });
    Pointer(PointerPhase::Down, {0, 0});
    Pointer(PointerPhase::Up, {0, 0});
    EXPECT_EQ(clicks, 1);
    button.SetClickable(false);
    button.Clicking();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AButtonPathReportsItsPathOnRelease) {
    Engine::GameObject& object = Element("stage");
    auto& button = object.AddComponent<ButtonPath>();
    button.Path = "101";
    std::vector<std::string> pressed;
    button.ButtonPressed.Subscribe([&](const std::string& p) { pressed.push_back(p); });
    rt.Step();
    Pointer(PointerPhase::Down, {0, 0});
    Pointer(PointerPhase::Up, {0, 0});
    EXPECT_EQ(pressed, std::vector<std::string>{"101"});
}

TEST_F(Widgets, AChildViewFollowsItsParentButton) {
    Engine::GameObject& parent = Element("button");
    auto& button = parent.AddComponent<Quillfen::Input::Button>();
    Engine::GameObject& child = Element("look", {}, &parent.transform());
    // The child covers its parent exactly and would catch the pointer itself; with raycasts off
    // the press reaches the button below.
    child.GetComponent<Engine::UI::Image>()->raycastTarget = false;
    auto& view = child.AddComponent<ButtonViewChild>();
    view.image = child.GetComponent<Engine::UI::Image>();
    view.normalSprite = NamedSprite("normal");
    view.pressedSprite = NamedSprite("pressed");
    rt.Step();
    Pointer(PointerPhase::Down, {0, 0});
    EXPECT_EQ(SpriteName(*view.image), "pressed");
    Pointer(PointerPhase::Up, {0, 0});
    EXPECT_EQ(SpriteName(*view.image), "normal");
    // Without a disabled sprite the view falls back to the normal one; once it has one, that
    // sprite wins even though the second argument is true.
    view.SetView(false, false);
    EXPECT_EQ(SpriteName(*view.image), "normal");  // no disabled sprite
    view.disabledSprite = NamedSprite("disabled");
    view.SetView(false, true);
    EXPECT_EQ(SpriteName(*view.image), "disabled");
    (void)button;
}

class Dropdowns : public Widgets {
protected:
    // The scheme component is added by each test afterwards, on the same object as the dropdown
    // and before the first step.
    Engine::UI::Dropdown& MakeDropdown() {
        Engine::GameObject& object = Element("dropdown");
        auto& dropdown = object.AddComponent<Engine::UI::Dropdown>();
        dropdown.captionText =
            &Engine::GameObject::Create("caption", &object.transform()).AddComponent<Engine::UI::Text>();
        return dropdown;
    }
};

TEST_F(Dropdowns, TheHandlerRaisesTheDPadAtStartThenEachChoice) {
    Engine::UI::Dropdown& dropdown = MakeDropdown();
    auto& handler = dropdown.gameObject().AddComponent<ControllerTypeHandler>();
    std::vector<ControllerType> changes;
    // Subscribed ahead of the first step, because the starting DPad value is raised during that
    // step and would otherwise be missed.
    handler.ControlChanged.Subscribe([&](ControllerType t) { changes.push_back(t); });
    rt.Step();
    ASSERT_EQ(dropdown.options.size(), 4u);
    EXPECT_EQ(dropdown.options[0].text, "Keyboard");
    EXPECT_EQ(dropdown.options[3].text, "Accelerator");
    dropdown.SetValue(2);
    EXPECT_EQ(changes, (std::vector<ControllerType>{ControllerType::DPad, ControllerType::JoyStick}));
    EXPECT_EQ(handler.Value(), ControllerType::JoyStick);
}

TEST_F(Dropdowns, TheSchemeDropdownStoresTheChoiceAndAnnouncesIt) {
    Engine::UI::Dropdown& dropdown = MakeDropdown();
    auto& choice = dropdown.gameObject().AddComponent<ControllerTypeDropdown>();
    int announced = 0;
    // GameSettingChanged belongs to the store and not to this test, so the connection is kept to
    // cut it at the end; the lambda refers to a local counter.
    auto connection = Zorvik::LocalData::PersistentLocalData::Game::GameSettingChanged.Subscribe([&] { ++announced; });
    rt.Step();
    ASSERT_EQ(dropdown.options.size(), 5u);
    EXPECT_EQ(dropdown.Value(), 4);  // index 99 clamped, without an announcement
    EXPECT_EQ(dropdown.captionText->GetText(), "Control Type");
    EXPECT_EQ(dropdown.captionText->fontSize, 40.0f);
    EXPECT_EQ(announced, 0);
    dropdown.SetValue(1);
    EXPECT_EQ(choice.Value(), ControllerType::SteeringWheel);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Zorvik::LocalData::PersistentLocalData::Settings().controlType,
              static_cast<int>(ControllerType::SteeringWheel));
    connection.Disconnect();
}

TEST_F(Dropdowns, ASchemeThatCannotBeStoredIsLoggedAndStillTakesEffect) {
    Engine::UI::Dropdown& dropdown = MakeDropdown();
    auto& choice = dropdown.gameObject().AddComponent<ControllerTypeDropdown>();
    rt.Step();
    // A folder where the settings file belongs: every write of it fails.
    const auto file =
        Engine::Paths::PersistentDataPath() / std::string(Zorvik::LocalData::PersistentLocalData::SettingsFile);
    std::filesystem::remove_all(file);
    // The inner folder keeps the blocking one from being empty, so it cannot be deleted with a
    // plain remove or replaced by renaming a file onto it.
    std::filesystem::create_directories(file / "in the way");
    dropdown.SetValue(1);
    EXPECT_EQ(choice.Value(), ControllerType::SteeringWheel);
    EXPECT_TRUE(rt.Logs().Contains("control type could not be saved", Engine::LogLevel::Error)) << rt.Logs().Text();
    std::filesystem::remove_all(file);
}

}  // namespace
