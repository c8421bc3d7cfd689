/*
 * Tests a tabbed menu with three pages that lies over a plain menu, from opening through tab
 * switches to closing. Showing "settings" leads to the default tab, so the stack holds
 * "settings/sound" and the page of that path is shown; a tap on another tab replaces that entry
 * with the other page's. Pages and a widget write to one shared log, which exposes the order of
 * their events, and touch checks use content placed at different heights. The menus fade, so tests
 * let 0.6 seconds pass before they look at a settled state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/input/TabButton.h"
#include "framework/input/TabGroup.h"
#include "framework/menu/MenuController.h"
#include "framework/menu/MenuManager.h"
#include "framework/menu/SubMenuController.h"
#include "framework/menu/TabbedMenuController.h"
#include "framework/menu/transition/TransitionFade.h"
#include "tests/framework/UiScene.h"
#include "tests/framework/menu/RecordingParts.h"

namespace FrameworkTests {
namespace {

using Quillfen::Menu::MenuData;
using Quillfen::Menu::MenuManager;
using Strings = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// Writes the hooks it gets into the log as "page", the event and the path, such as "page closing
// settings/sound". Closing and closed are separate entries, so a test can see what happens between
// them.
class Page : public Quillfen::Menu::SubMenuController {
public:
    Page(std::string path, Calls calls) : path_(std::move(path)), calls_(std::move(calls)) {}
    std::string Path() const override { return path_; }

protected:
    void OnShow(const std::string& p, const MenuData&) override { Note("show", p); }
    void OnHiding(const std::string& p) override { Note("hiding", p); }
    void OnHidden(const std::string& p) override { Note("hidden", p); }
    void OnUnhidden(const std::string& p) override { Note("unhidden", p); }
    void OnClosing(const std::string& p) override { Note("closing", p); }
    void OnClosed(const std::string& p) override { Note("closed", p); }
    void OnDisabled(const std::string& p) override { Note("disabled", p); }
    void OnEnabled(const std::string& p) override { Note("enabled", p); }

private:
    void Note(const char* what, const std::string& p) { calls_->push_back(std::string("page ") + what + " " + p); }
    std::string path_;
    Calls calls_;
};

class SettingsMenu : public Quillfen::Menu::TabbedMenuController {
public:
    std::string Path() const override { return "settings"; }
    // The bare segment, as on the tab button; under the root "settings" it becomes
    // "settings/sound".
    std::string DefaultTab() const override { return "sound"; }

    std::vector<std::string> shown;  // paths of the finished shows, in order

protected:
    // Adds a record and then calls the base, so the tabbed menu's own handling of a finished show
    // still runs.
    void OnShown(const std::string& p, const MenuData& d) override {
        shown.push_back(p);
        TabbedMenuController::OnShown(p, d);
    }
};

class PlainMenu : public Quillfen::Menu::MenuController {
public:
    std::string Path() const override { return "stageselect"; }
};

// Tabs along the top (y 250), pages filling the middle (an image at y 0 each).
void RegisterSettings(Calls calls) {
    Engine::RegisterTemplate(
        "menu/settings/settingsCanvas",
        Engine::ObjectTemplate{"settingsCanvas", [=](Engine::GameObject& root) {
                                   root.AddComponent<Engine::UI::Canvas>();
                                   root.AddComponent<Engine::UI::CanvasGroup>();
                                   root.AddComponent<Quillfen::Menu::Transition::TransitionFade>();
                                   auto& menu = root.AddComponent<SettingsMenu>();
                                   Engine::GameObject& tabs = Engine::GameObject::Create("tabs", &root.transform());
                                   Engine::UI::RectTransform::Of(tabs).SetSizeDelta({900.0f, 100.0f});
                                   // Centers for the three tabs: controls at -300, sound at 0 and
                                   // help at 300. Tests tap {-300, 250} for controls.
                                   float x = -300.0f;
                                   for (const char* tab : {"controls", "sound", "help"}) {
                                       UiScene::Element(tab, tabs.transform(), {x, 250.0f})
                                           .AddComponent<Quillfen::Input::TabButton>()
                                           .path = tab;
                                       x += 300.0f;
                                   }
                                   // The group is added after its buttons, so they are already its
                                   // children at that point.
                                   menu.tabGroup = &tabs.AddComponent<Quillfen::Input::TabGroup>();
                                   for (const char* tab : {"controls", "sound", "help"}) {
                                       // The object's name is what PageOf looks up, and the path
                                       // given to Page below joins the root and the tab's segment,
                                       // as in "settings/help".
                                       Engine::GameObject& page =
                                           Engine::GameObject::Create(std::string("page-") + tab, &root.transform());
                                       Engine::UI::RectTransform::Of(page);
                                       page.AddComponent<Engine::UI::Canvas>();
                                       page.AddComponent<Engine::UI::CanvasGroup>();
                                       page.AddComponent<Page>(std::string("settings/") + tab, calls);
                                       UiScene::Element("content", page.transform());
                                   }
                               }});
    Engine::RegisterTemplate("menu/stageselect/stageselectCanvas",
                             Engine::ObjectTemplate{"stageselectCanvas", [](Engine::GameObject& root) {
                                                        root.AddComponent<Engine::UI::Canvas>();
                                                        root.AddComponent<Engine::UI::CanvasGroup>();
                                                        root.AddComponent<Quillfen::Menu::Transition::TransitionFade>();
                                                        root.AddComponent<PlainMenu>();
                                                        // Far below the tabs (250) and the page content (0),
                                                        // so a touch here tells whether the lower menu can
                                                        // be reached.
                                                        UiScene::Element("list", root.transform(), {0, -250.0f});
                                                    }});
}

class TabbedMenu : public ::testing::Test {
protected:
    TabbedMenu() {
        RegisterSettings(calls);
        Engine::GameObject::Create("widget").AddComponent<RecordingWidget>("w", calls);
        Engine::GameObject::Create("manager").AddComponent<MenuManager>();
        rt.Step(kFrame);
        stageselect = dynamic_cast<PlainMenu*>(MenuManager::Show("stageselect"));
        // Lets the lower menu finish its fade, so a test starts with it fully shown and with an
        // empty log.
        rt.Seconds(0.6f, kFrame);
        calls->clear();
    }

    SettingsMenu* Settings() { return dynamic_cast<SettingsMenu*>(MenuManager::Instance()->FindMenu("settings")); }
    // Dereferences without checks: the settings menu must have been shown, and tab must be one of
    // controls, sound or help.
    Page& PageOf(const std::string& tab) {
        return *Settings()->transform().Find("page-" + tab)->gameObject().GetComponent<Page>();
    }
    static float Alpha(const Engine::Component& c) { return c.GetComponent<Engine::UI::CanvasGroup>()->alpha; }
    Strings Stack() { return MenuManager::Instance()->MenuStack(); }
    Strings Take() { return std::exchange(*calls, {}); }
    // Takes the whole log and keeps the widget's entries, so the page entries are gone afterwards
    // as well.
    Strings Widgets() {
        Strings out;
        for (const std::string& c : Take()) {
            if (c.rfind("w ", 0) == 0) out.push_back(c);
        }
        return out;
    }

    Engine::Testing::TestRuntime rt;
    UiScene ui;
    Calls calls = NewCalls();
    PlainMenu* stageselect = nullptr;
};

TEST_F(TabbedMenu, OpenedAtItsRootItShowsTheDefaultPageOnly) {
    Strings announced;
    MenuManager::Show("settings");
    // Subscribed after the opening, so the default tab's selection is not counted; the list stays
    // empty as long as the end of the fade selects nothing again.
    Settings()->tabGroup->TabSelected.Subscribe([&](const std::string& t) { announced.push_back(t); });
    EXPECT_EQ(Stack(), (Strings{"stageselect", "settings/sound"}));
    EXPECT_EQ(Take(), (Strings{"w changed 'settings/sound'", "page show settings/sound"}));
    EXPECT_EQ(Settings()->tabGroup->SelectedTab()->Path(), "sound");
    // The open page takes input at once, while its menu is still fading in.
    EXPECT_TRUE(PageOf("sound").TakesInput());
    EXPECT_FALSE(PageOf("help").TakesInput());
    EXPECT_FALSE(PageOf("help").GetCanvas()->enabled());

    rt.Seconds(0.6f, kFrame);
    EXPECT_FLOAT_EQ(Alpha(*Settings()), 1.0f);
    EXPECT_FALSE(stageselect->GetCanvas()->enabled());  // hidden below
    EXPECT_TRUE(UiScene::Touchable({0, 0}));            // the sound page's content
    EXPECT_FALSE(UiScene::Touchable({0, -250.0f}));     // the hidden menu's list
    EXPECT_TRUE(announced.empty());
}

TEST_F(TabbedMenu, TheRootShowEndsAtOnceAndThePageShowWhenTheFadeEnds) {
    MenuManager::Show("settings");
    EXPECT_EQ(Settings()->shown, Strings{"settings"});
    EXPECT_TRUE(Settings()->TakesInput());
    // The fade is still running after 0.45 seconds and has ended after 0.55, so the page's show
    // finishes between these two checks.
    rt.Seconds(0.45f, kFrame);
    EXPECT_EQ(Settings()->shown, Strings{"settings"});
    rt.Seconds(0.1f, kFrame);
    EXPECT_EQ(Settings()->shown, (Strings{"settings", "settings/sound"}));
}

TEST_F(TabbedMenu, ATabSwitchInsideOneFrameRunsNoTransitionAndClosesTheOldPage) {
    MenuManager::Show("settings");
    rt.Seconds(0.6f, kFrame);
    Take();
    UiScene::Tap({-300.0f, 250.0f});  // the controls tab
    EXPECT_EQ(Stack(), (Strings{"stageselect", "settings/controls"}));
    rt.Step(kFrame);
    // The new page is shown between the old page's closing and closed, and the widget hears of the
    // close before it hears of the change.
    EXPECT_EQ(Take(),
              (Strings{"page closing settings/sound", "w menuClosed settings/sound", "w changed 'settings/controls'",
                       "page show settings/controls", "page closed settings/sound"}));
    EXPECT_FALSE(PageOf("sound").gameObject().ActiveSelf());
    EXPECT_TRUE(PageOf("controls").TakesInput());
    // Forty frames are about 0.67 seconds, longer than the fade, so a transition started by the
    // switch would move an alpha within the loop.
    for (int i = 0; i < 40; ++i) {
        rt.Step(kFrame);
        ASSERT_FLOAT_EQ(Alpha(*Settings()), 1.0f) << "frame " << i;
        ASSERT_FLOAT_EQ(Alpha(*stageselect), 0.0f) << "frame " << i;
        ASSERT_FALSE(stageselect->GetCanvas()->enabled()) << "frame " << i;
    }
    EXPECT_EQ(Settings()->tabGroup->SelectedTab()->Path(), "controls");
    EXPECT_TRUE(Settings()->TakesInput());
}

TEST_F(TabbedMenu, ShownAtItsRootWhileItsDefaultPageIsOnTopTheMenuKeepsThatPage) {
    MenuManager::Show("settings");
    rt.Seconds(0.6f, kFrame);
    // The root leads to settings/sound, which is already on top. The page must not be closed as
    // the one being replaced, or the menu would stay open without content.
    MenuManager::Show("settings");
    rt.Seconds(0.6f, kFrame);
    EXPECT_EQ(Stack(), (Strings{"stageselect", "settings/sound"}));
    EXPECT_TRUE(PageOf("sound").gameObject().ActiveSelf());
    EXPECT_TRUE(PageOf("sound").GetCanvas()->enabled());
    EXPECT_TRUE(PageOf("sound").TakesInput());
    EXPECT_TRUE(Settings()->TakesInput());
    EXPECT_TRUE(UiScene::Touchable({0, 0}));  // the sound page's content
    EXPECT_FALSE(stageselect->GetCanvas()->enabled());
    // Its tabs still work afterwards.
    UiScene::Tap({-300.0f, 250.0f});
    rt.Seconds(0.6f, kFrame);
    EXPECT_EQ(Stack(), (Strings{"stageselect", "settings/controls"}));
    EXPECT_FALSE(PageOf("sound").gameObject().ActiveSelf());
    EXPECT_TRUE(PageOf("controls").TakesInput());
}

TEST_F(TabbedMenu, ShownAtAPagePathItSelectsThatTab) {
    MenuManager::Show("settings/help");
    EXPECT_EQ(Stack(), (Strings{"stageselect", "settings/help"}));
    EXPECT_EQ(Settings()->tabGroup->SelectedTab()->Path(), "help");
    Take();
    // A page path that names no page selects its segment but shows nothing.
    MenuManager::Show("settings/nowhere/deeper");
    // The stack keeps the last page that was really shown, though the tab group no longer marks
    // it.
    EXPECT_EQ(Stack(), (Strings{"stageselect", "settings/help"}));
    // No button has the path "nowhere", so selecting it leaves the three tabs unselected.
    for (const auto& tab : Settings()->tabGroup->TabButtons()) EXPECT_FALSE(tab->Selected()) << tab->Path();
    // Page entries would not fail this check, since Widgets filters them out.
    EXPECT_TRUE(Widgets().empty());
}

TEST_F(TabbedMenu, BackClosesTheMenuAndItsPageAndUnhidesTheMenuBelow) {
    MenuManager::Show("settings");
    rt.Seconds(0.6f, kFrame);
    Take();
    MenuManager::Back();
    // The stack is already back to one menu before a frame has passed.
    EXPECT_EQ(Stack(), Strings{"stageselect"});
    rt.Seconds(0.6f, kFrame);
    EXPECT_EQ(Take(), (Strings{"page closing settings/sound", "w menuClosed settings/sound", "w changed 'stageselect'",
                               "page closed settings/sound"}));
    // The closed menu is switched off, not destroyed, so Settings still finds it.
    EXPECT_FALSE(Settings()->gameObject().ActiveSelf());
    EXPECT_TRUE(stageselect->GetCanvas()->enabled());
    EXPECT_TRUE(UiScene::Touchable({0, -250.0f}));
    EXPECT_FALSE(UiScene::Touchable({0, 0}));
}

TEST_F(TabbedMenu, APopupOverAPageTakesItsTouchesUntilItCloses) {
    RegisterPopup("menu", "error", "error", 100, calls);
    MenuManager::Show("settings");
    rt.Seconds(0.6f, kFrame);
    Take();
    (void)MenuManager::ShowPopup<int>("error");
    // The page is the top of the stack, so the popup disables it and the widget hears the page's
    // path, not the popup's.
    EXPECT_EQ(Take(), (Strings{"page disabled settings/sound", "w changed 'settings/sound'"}));
    EXPECT_FALSE(UiScene::Touchable({0, 0}));
    // Back closes the popup and leaves the page alone: the log below has no closing of the page.
    // Touches return without a frame in between.
    MenuManager::Back();
    EXPECT_TRUE(UiScene::Touchable({0, 0}));
    EXPECT_EQ(Take(), (Strings{"Close error", "w popupClosed error", "page enabled settings/sound",
                               "w changed 'settings/sound'"}));
}

}  // namespace
}  // namespace FrameworkTests
