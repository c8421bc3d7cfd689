/*
 * Checks how MenuManager orders, hides and closes popups, using recording popups, a recording menu
 * and a widget that write to one shared log. Open asks the manager for a popup by path and keeps
 * the task and whatever popup is then on top; closing a popup completes its task with its result.
 * Higher priority lies on top, and among equals the newest. Since the recorders append to the same
 * list, the tests can compare the exact order in which popup, widget and menu were told, and Take
 * empties it between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestRuntime.h"
#include "framework/menu/MenuManager.h"
#include "tests/framework/menu/RecordingParts.h"

namespace FrameworkTests {
namespace {

using Quillfen::Menu::MenuManager;
using Strings = std::vector<std::string>;

class Popups : public ::testing::Test {
protected:
    Popups() {
        RegisterMenu("stageselect", true, calls);
        RegisterPopup("menu", "confirmation", "confirmation", 1000, calls);
        RegisterPopup("menu", "error", "error", 100, calls);
        RegisterPopup("menu", "stagerequirement", "stagerequirement", 50, calls);
        RegisterPopup("menu/login", "termsandconditions", "login/termsandconditions", 50, calls);
        // Shares its own path with the template above but is opened as
        // "profile/termsandconditions", so the opening path and the reported path differ.
        RegisterPopup("menu/profile", "termsandconditions", "login/termsandconditions", 50, calls);
        Engine::GameObject::Create("widget").AddComponent<RecordingWidget>("w", calls);
        manager = &Engine::GameObject::Create("manager").AddComponent<MenuManager>();
        rt.Step();
        MenuManager::Show("stageselect");
        // Drops what showing the menu recorded, so a test's first Take holds just its own calls.
        calls->clear();
    }

    struct Opened {
        Engine::Task<int> answer;
        // The popup on top after the opening, which is not the new one when a higher priority
        // covers it: after Open("confirmation"), Open("error") yields the confirmation popup.
        RecordingPopup* popup;
    };
    Opened Open(const std::string& path) {
        Engine::Task<int> answer = MenuManager::ShowPopup<int>(path);
        EXPECT_TRUE(answer.Valid()) << path;
        return {answer, dynamic_cast<RecordingPopup*>(manager->TopPopup())};
    }
    Strings Take() { return std::exchange(*calls, {}); }

    Engine::Testing::TestRuntime rt;
    Calls calls = NewCalls();
    MenuManager* manager = nullptr;
};

TEST_F(Popups, PriorityOrderAndVisibilityAfterEachClose) {
    struct Case {
        std::vector<std::string> open;        // in this order
        std::vector<std::string> closeOrder;  // paths of the shown popup before each close
    };
    // Priorities are 1000, 100 and 50. In the last case error (100) goes first although it was
    // opened second, then the two popups of 50 close newest first: login/termsandconditions before
    // stagerequirement.
    const std::vector<Case> cases = {
        {{"confirmation", "error"}, {"confirmation", "error"}},
        {{"error", "confirmation"}, {"confirmation", "error"}},
        {{"stagerequirement", "login/termsandconditions"}, {"login/termsandconditions", "stagerequirement"}},
        {{"stagerequirement", "error", "login/termsandconditions"},
         {"error", "login/termsandconditions", "stagerequirement"}},
    };
    for (const Case& c : cases) {
        std::vector<Opened> opened;
        for (const std::string& path : c.open) opened.push_back(Open(path));
        std::vector<RecordingPopup*> all;
        // Asks the scene for the popups, because two Opened entries may hold the same top popup.
        for (auto* popup : Engine::FindObjectsOfType<RecordingPopup>()) {
            if (!popup->closed) all.push_back(popup);
        }
        ASSERT_EQ(all.size(), c.open.size());
        for (std::size_t i = 0; i < c.closeOrder.size(); ++i) {
            SCOPED_TRACE(c.open.front() + " case, close " + std::to_string(i));
            // Exactly one popup is visible: the one that closes next.
            int shown = 0;
            for (auto* popup : all) {
                // A closed popup stays readable until the step after the loop destroys it.
                if (popup->closed) continue;
                shown += popup->shown;
                if (popup->shown) {
                    EXPECT_EQ(popup->Path(), c.closeOrder[i]);
                }
            }
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(manager->TopPopup()->Path(), c.closeOrder[i]);
            EXPECT_TRUE(MenuManager::Pop(c.closeOrder[i], true));
        }
        EXPECT_EQ(manager->PopupCount(), 0u);
        for (const Opened& o : opened) EXPECT_TRUE(o.answer.IsCompleted());
        rt.Step();
        Take();
    }
}

TEST_F(Popups, TheBackKeyClosesTheTopPopupWithItsCurrentResult) {
    Opened first = Open("error");
    Opened second = Open("confirmation");
    // Set before Back, because Close reads the result at the moment it runs.
    second.popup->result = 1;
    MenuManager::Back();
    ASSERT_TRUE(second.answer.IsCompleted());
    EXPECT_EQ(second.answer.Result(), 1);
    EXPECT_FALSE(first.answer.IsCompleted());
    EXPECT_TRUE(first.popup->shown);
    // The second close goes through the real key: it is queued here and handled during the step.
    auto& input = rt->Module<Engine::InputSystem>();
    input.QueueKeyDown(Engine::KeyCode::Escape);
    rt.Step();
    ASSERT_TRUE(first.answer.IsCompleted());
    EXPECT_EQ(first.answer.Result(), -1);
    EXPECT_EQ(manager->MenuStack(), Strings{"stageselect"});
}

TEST_F(Popups, PopWithAnotherPathLeavesEveryPopupOpen) {
    Opened error = Open("error");
    Opened confirmation = Open("confirmation");
    Take();
    // error is open but covered, and Pop looks at the top popup alone. The second path is longer
    // than the top popup's own, so it does not match either.
    EXPECT_FALSE(MenuManager::Pop("error", true));
    EXPECT_FALSE(MenuManager::Pop("confirmation/x", true));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(manager->PopupCount(), 2u);
    EXPECT_FALSE(error.answer.IsCompleted());
    EXPECT_FALSE(confirmation.answer.IsCompleted());
}

TEST_F(Popups, ThePopupsOwnPathIsUsedForClosingAndReporting) {
    Opened terms = Open("profile/termsandconditions");
    ASSERT_NE(terms.popup, nullptr);
    EXPECT_EQ(terms.popup->Path(), "login/termsandconditions");
    EXPECT_FALSE(MenuManager::Pop("profile", true));
    Take();
    // A leading part of the popup's own path is enough: "login" closes "login/termsandconditions".
    // "profile" fails above although the popup was opened through it.
    EXPECT_TRUE(MenuManager::Pop("login", true));
    EXPECT_EQ(Take(), (Strings{"Close login/termsandconditions", "w popupClosed login/termsandconditions",
                               "Enable stageselect", "w changed 'stageselect'"}));
}

TEST_F(Popups, TheTopMenuLosesTouchesWhileAPopupIsOpenAndRegainsThemAfterEachClose) {
    Open("error");
    EXPECT_EQ(Take(), (Strings{"Disable stageselect", "w changed 'stageselect'"}));
    Open("error");
    Take();
    // One popup stays open, yet the menu is enabled after this close too.
    MenuManager::Pop();
    EXPECT_EQ(Take(), (Strings{"Close error", "w popupClosed error", "Enable stageselect", "w changed 'stageselect'"}));
    EXPECT_EQ(manager->PopupCount(), 1u);
    // With false the menu is still enabled, but the widget is not told of a change.
    MenuManager::Pop("", false);
    EXPECT_EQ(Take(), (Strings{"Close error", "w popupClosed error", "Enable stageselect"}));
}

TEST_F(Popups, TwoOpeningsOfOnePathGiveTwoPopups) {
    Opened a = Open("error");
    Opened b = Open("error");
    EXPECT_NE(a.popup, b.popup);
    EXPECT_FALSE(a.popup->shown);
    EXPECT_TRUE(b.popup->shown);
}

// Typed by text, so an integer popup cannot be taken from it.
class TextPopup : public Engine::Behaviour, public Quillfen::Menu::IPopupController<std::string> {
public:
    std::string Path() const override { return "text"; }
    int Priority() const override { return 0; }
    // Gives back a task that is complete from the start. Empty data makes at(0) throw
    // std::out_of_range.
    Engine::Task<std::string> Show(const Quillfen::Menu::MenuData& data) override {
        return Engine::Task<std::string>::FromResult(std::any_cast<std::string>(data.at(0)));
    }
    void Hide() override {}
    void Unhide() override {}
    void Close() override { Engine::Runtime::Current().Destroy(gameObject()); }
};

TEST_F(Popups, APopupThatCannotOpenLeavesTheTopMenuTakingTouches) {
    Engine::Task<int> missing = MenuManager::ShowPopup<int>("nowhere/missing");
    EXPECT_FALSE(missing.Valid());
    EXPECT_TRUE(rt.Logs().Contains("menu/nowhere/missingPopup", Engine::LogLevel::Error));
    // A missing template is noticed before the menu is disabled, so nothing is recorded.
    EXPECT_TRUE(Take().empty());

    Engine::RegisterTemplate("menu/textPopup", Engine::ObjectTemplate{"textPopup", [](Engine::GameObject& o) {
                                                                          o.AddComponent<TextPopup>();
                                                                      }});
    EXPECT_FALSE(MenuManager::ShowPopup<int>("text").Valid());
    // Here the wrong result type is noticed after the menu was disabled, so the manager has to
    // enable it again.
    EXPECT_EQ(Take(), (Strings{"Disable stageselect", "Enable stageselect"}));
    EXPECT_EQ(manager->PopupCount(), 0u);
    rt.Step();
    EXPECT_EQ(Engine::FindObjectOfType<TextPopup>(), nullptr);

    // Typed by its own result, the same template opens.
    Engine::Task<std::string> text = MenuManager::ShowPopup<std::string>("text", {std::string("hello")});
    ASSERT_TRUE(text.Valid());
    EXPECT_EQ(text.Result(), "hello");
    EXPECT_EQ(manager->PopupCount(), 1u);
}

TEST_F(Popups, APopupDestroyedBehindTheStacksBackLeavesIt) {
    Opened error = Open("error");
    Opened confirmation = Open("confirmation");
    // Destroys the object without going through Close, so the manager has to notice the loss and
    // unhide the popup below.
    rt->DestroyImmediate(confirmation.popup->gameObject());
    EXPECT_EQ(manager->PopupCount(), 1u);
    EXPECT_TRUE(error.popup->shown);  // the next one takes the shown place
    EXPECT_TRUE(MenuManager::Pop("error", true));
    EXPECT_EQ(error.answer.Result(), -1);
}

}  // namespace
}  // namespace FrameworkTests
