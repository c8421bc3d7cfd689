/*
 * Checks tab groups and radio buttons by tapping them in a headless UI tree and by calling their
 * setters. Both fixtures describe a group as an object template, instantiate it under the canvas
 * and only then subscribe to its events, so nothing raised during creation is recorded. The tests
 * then compare the recorded events with the state of the single options, the sprites they show
 * and, for tabs, the label that follows the selected one. Several tests run their cases one after
 * another on the same group, so each case starts from the result of the one before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "framework/input/RadioButton.h"
#include "framework/input/RadioToggleButton.h"
#include "framework/input/RadioToggleButtonView.h"
#include "framework/input/TabButton.h"
#include "framework/input/TabButtonView.h"
#include "framework/input/TabGroup.h"
#include "framework/input/TabName.h"
#include "tests/framework/UiScene.h"

namespace FrameworkTests {
namespace {

using namespace Quillfen::Input;
using Strings = std::vector<std::string>;

std::shared_ptr<const Engine::UI::Sprite> NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<Engine::UI::Sprite>();
    sprite->name = name;
    return sprite;
}

// The object must have an image, as the pointer is used unchecked; an image without a sprite reads
// as "none".
std::string Look(const Engine::GameObject& o) {
    const auto* image = o.GetComponent<Engine::UI::Image>();
    return image->sprite ? image->sprite->name : "none";
}

// Counts its selection notices, as game tabs react to them.
class NoticingTab : public TabButton {
public:
    std::vector<bool> notices;
    // Records each notice with its value, so a test can tell a repeated notice from a change.
    void OnSelectedChanged(bool selected) override { notices.push_back(selected); }
};

class Tabs : public ::testing::Test {
protected:
    Tabs() {
        Engine::ObjectTemplate groupTemplate{
            "tabs", [this](Engine::GameObject& root) {
                Engine::UI::RectTransform::Of(root).SetSizeDelta({800.0f, 100.0f});
                // Tabs are 100 wide and 200 apart, so A covers -250 to -150 and a tap at x = -200
                // hits just that one.
                float x = -200.0f;
                for (const char* path : {"A", "B", "C"}) {
                    Engine::GameObject& tab = UiScene::Element(path, root.transform(), {x, 0});
                    x += 200.0f;
                    auto& view = tab.AddComponent<TabButtonView>();
                    view.image = tab.GetComponent<Engine::UI::Image>();
                    view.normalSprite = NamedSprite("normal");
                    view.pressedSprite = NamedSprite("pressed");
                    view.selectedSprite = NamedSprite("selected");
                    view.disabledSprite = NamedSprite("disabled");
                    // The path equals the object's name, which lets Tab() find a tab by its path.
                    tab.AddComponent<NoticingTab>().path = path;
                }
                Engine::GameObject& name = Engine::GameObject::Create("name", &root.transform());
                auto& text = name.AddComponent<Engine::UI::Text>();
                // The label sits among the tabs, so it must not catch touches meant for them.
                text.raycastTarget = false;
                name.AddComponent<TabName>().nameText = &text;
                // Added last, when the tabs and the label are already children of the root.
                root.AddComponent<TabGroup>();
            }};
        group = Engine::Instantiate(groupTemplate, &ui.canvas->transform()).GetComponent<TabGroup>();
        group->TabPressed.Subscribe([this](const std::string& p) { events.push_back("pressed " + p); });
        group->TabSelected.Subscribe([this](const std::string& p) { events.push_back("selected " + p); });
    }

    NoticingTab& Tab(const std::string& path) {
        // Works for A, B and C only: the results of the search and of the cast are used unchecked.
        return *dynamic_cast<NoticingTab*>(group->transform().Find(path)->gameObject().GetComponent<TabButton>());
    }
    // Child names in sibling order.
    Strings Order() const {
        Strings out;
        for (const auto& c : group->gameObject().Children()) out.push_back(c->Name());
        return out;
    }
    // Asks each tab instead of the group, because the two can differ: after an unknown path no tab
    // is selected while the group still names the old one.
    Strings Selected() {
        Strings out;
        for (const char* p : {"A", "B", "C"}) {
            if (Tab(p).Selected()) out.push_back(p);
        }
        return out;
    }
    std::string Label() const { return group->GetComponentInChildren<TabName>()->nameText->GetText(); }
    Strings Take() { return std::exchange(events, {}); }

    // Comes before the scene, which needs a running runtime to create its canvas.
    Engine::Testing::TestRuntime rt;
    UiScene ui;
    TabGroup* group = nullptr;
    Strings events;
};

TEST_F(Tabs, ReleasingATabAnnouncesPressedThenSelected) {
    ASSERT_EQ(group->TabButtons().size(), 3u);
    UiScene::Down({0, 0});
    EXPECT_TRUE(Tab("B").Pressed());
    EXPECT_EQ(Look(Tab("B").gameObject()), "pressed");
    // Selection happens on the release; until then the tab only looks pressed.
    UiScene::Up({0, 0});
    EXPECT_EQ(Take(), (Strings{"pressed B", "selected B"}));
    EXPECT_EQ(Selected(), Strings{"B"});
    EXPECT_EQ(group->SelectedTab(), &Tab("B"));
    EXPECT_EQ(Look(Tab("B").gameObject()), "selected");
    EXPECT_EQ(Look(Tab("A").gameObject()), "normal");
    EXPECT_EQ(Label(), "B");

    // The selected tab ignores presses.
    UiScene::Tap({0, 0});
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(Tab("B").Pressed());
}

TEST_F(Tabs, SetTabAnnouncesAndSetSelectedDoesNot) {
    // Raises no group event, but the tabs are still told.
    group->SetSelected("C");
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Selected(), Strings{"C"});
    group->SetTab("A");
    EXPECT_EQ(Take(), Strings{"selected A"});
    // The false comes from selecting C, although A was not selected before, and the true from
    // SetTab. Waking adds no notice.
    EXPECT_EQ(Tab("A").notices, (std::vector<bool>{false, true}));
}

TEST_F(Tabs, AnUnknownPathDeselectsAllAndLeavesTheLabel) {
    group->SetSelected("A");
    const Strings before = Order();
    // No tab matches X, so all are deselected, but the group's selected tab, the label's text and
    // its place stay those of A.
    group->SetSelected("X");
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(group->SelectedTab(), &Tab("A"));
    EXPECT_EQ(Order(), before);
    EXPECT_EQ(Label(), "A");
}

TEST_F(Tabs, TheLabelMovesRightAfterTheSelectedTab) {
    EXPECT_EQ(Order(), (Strings{"A", "B", "C", "name"}));
    struct Case {
        const char* select;
        Strings order;
    };
    // The cases move the label forwards, backwards and not at all. Going from A to C, taking the
    // label out shifts B and C down by one place, and it must still land after C; the repeated A
    // checks that it does not wander.
    for (const Case& c :
         {Case{"A", {"A", "name", "B", "C"}}, Case{"C", {"A", "B", "C", "name"}}, Case{"B", {"A", "B", "name", "C"}},
          Case{"A", {"A", "name", "B", "C"}}, Case{"A", {"A", "name", "B", "C"}}}) {
        group->SetSelected(c.select);
        EXPECT_EQ(Order(), c.order) << c.select;
        EXPECT_EQ(Label(), c.select);
    }
}

TEST_F(Tabs, AnInactiveTabIsUntouchableAndShowsDisabled) {
    Tab("A").SetActive(false);
    EXPECT_EQ(Look(Tab("A").gameObject()), "disabled");
    // This is the centre of A, so only its inactive state can keep the tap from being announced.
    UiScene::Tap({-200, 0});
    EXPECT_TRUE(Take().empty());
    // A selected look wins over the disabled one.
    group->SetSelected("A");
    EXPECT_EQ(Look(Tab("A").gameObject()), "selected");
    Tab("A").SetActive(true);
    // Selecting B frees A again, since a selected tab ignores presses and the slide below would
    // prove nothing.
    group->SetSelected("B");
    UiScene::Down({-200, 0});
    // Leaving the tab ends the press, so the release that follows selects nothing.
    UiScene::Move({-200, 300});
    EXPECT_FALSE(Tab("A").Pressed());
    UiScene::Up({-200, 300});
    EXPECT_TRUE(Take().empty());
}

class Radios : public ::testing::Test {
protected:
    // Options side by side; the one given as hidden is inactive (not an option).
    RadioButton& Make(int preset, int options, int hidden = -1) {
        // Captures by value, so the template holds its own copies of the settings.
        Engine::ObjectTemplate groupTemplate{"radio", [=](Engine::GameObject& root) {
                                                 RadioButton& radio = root.AddComponent<RadioButton>();
                                                 // Set before any option exists, so the preset cannot
                                                 // be checked against their number yet; that happens
                                                 // on waking.
                                                 radio.SetValue(preset);
                                                 for (int i = 0; i < options; ++i) {
                                                     Engine::GameObject& option =
                                                         UiScene::Element("option" + std::to_string(i),
                                                                          root.transform(), {-300.0f + 150.0f * i, 0});
                                                     auto& view = option.AddComponent<RadioToggleButtonView>();
                                                     view.image = option.GetComponent<Engine::UI::Image>();
                                                     view.trueSprite = NamedSprite("on");
                                                     view.falseSprite = NamedSprite("off");
                                                     option.AddComponent<RadioToggleButton>();
                                                     if (i == hidden) option.SetActive(false);
                                                 }
                                             }};
        RadioButton& radio = *Engine::Instantiate(groupTemplate, &ui.canvas->transform()).GetComponent<RadioButton>();
        // Comes after creation, so changes holds only what happens during the test.
        radio.ValueChanged.Subscribe([this](int v) { changes.push_back(v); });
        return radio;
    }
    static Strings Looks(RadioButton& radio) {
        Strings out;
        for (const auto& option : radio.Buttons()) out.push_back(Look(option->gameObject()));
        return out;
    }
    // Must match the positions used in Make: options 0, 1 and 2 are at x = -300, -150 and 0.
    static Engine::Vector2 OptionAt(int i) { return {-300.0f + 150.0f * i, 0}; }

    Engine::Testing::TestRuntime rt;
    UiScene ui;
    std::vector<int> changes;
};

TEST_F(Radios, OptionsAreNumberedInOrderAndShowTheValue) {
    // Four options with number 2 hidden leave three, and the last object, option3, gets index 2.
    // Numbers follow the active options, not the object names.
    RadioButton& radio = Make(1, 4, 2);
    ASSERT_EQ(radio.Buttons().size(), 3u);
    std::vector<int> indexes;
    for (const auto& option : radio.Buttons()) indexes.push_back(option->Index());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Looks(radio), (Strings{"off", "on", "off"}));
}

TEST_F(Radios, ClickingChoosesAndAnnouncesEvenTheChosenOption) {
    RadioButton& radio = Make(0, 3);
    UiScene::Tap(OptionAt(2));
    // The second tap changes nothing but is announced all the same, hence 2 twice.
    UiScene::Tap(OptionAt(2));
    EXPECT_EQ(changes, (std::vector<int>{2, 2}));
    EXPECT_EQ(radio.Value(), 2);
    EXPECT_EQ(Looks(radio), (Strings{"off", "off", "on"}));
    // A press that slides off is no click.
    UiScene::Down(OptionAt(0));
    // The point is far above the row, so the press on option 0 ends without a choice.
    UiScene::Move({0, 300});
    UiScene::Up({0, 300});
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(Radios, SetValueTable) {
    RadioButton& radio = Make(0, 3);
    struct Case {
        int value;
        int after;
        Strings looks;
        const char* log;
    };
    const std::vector<Case> cases = {
        {1, 1, {"off", "on", "off"}, nullptr},
        {3, 3, {"off", "off", "off"}, nullptr},  // the count itself: nothing chosen
        {4, 3, {"off", "off", "off"}, "value out of range 4 > 3"},
        {-1, 3, {"off", "off", "off"}, "value out of range -1 < 0"},
        {0, 0, {"on", "off", "off"}, nullptr},
    };
    // The order matters: 4 and -1 are refused and leave the 3 set by the case before them, which
    // is why 3 is expected after both.
    for (const Case& c : cases) {
        // The log keeps the errors of earlier cases, so an accepted value is checked by the count
        // not growing.
        const std::size_t errors = rt.Logs().Count(Engine::LogLevel::Error);
        radio.SetValue(c.value);
        EXPECT_EQ(radio.Value(), c.after) << c.value;
        EXPECT_EQ(Looks(radio), c.looks) << c.value;
        if (c.log) {
            EXPECT_TRUE(rt.Logs().Contains(c.log, Engine::LogLevel::Error)) << c.value;
        } else {
            EXPECT_EQ(rt.Logs().Count(Engine::LogLevel::Error), errors) << c.value;
        }
    }
    EXPECT_TRUE(changes.empty());  // only clicks announce
}

TEST_F(Radios, APresetBeyondTheOptionsIsLoggedOnWaking) {
    RadioButton& radio = Make(5, 3);
    EXPECT_TRUE(rt.Logs().Contains("value out of range 5 > 3", Engine::LogLevel::Error));
    // Unlike an out-of-range value set later, the preset is kept. It matches no option, so all of
    // them show "off".
    EXPECT_EQ(radio.Value(), 5);
    EXPECT_EQ(Looks(radio), (Strings{"off", "off", "off"}));
}

}  // namespace
}  // namespace FrameworkTests
