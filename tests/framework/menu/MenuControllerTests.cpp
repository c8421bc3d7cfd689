/*
 * Drives menu controllers through MenuManager and checks when their hooks run and when canvas,
 * touches and alpha change. Templates build a HookedMenu that writes its hooks into one shared
 * list; the fixture registers them, creates the manager and steps a frame before a test opens
 * anything. Tests then open or close by path, advance the runtime in 1/60 s frames and compare the
 * list with the menu's state. Taking the list empties it, so the order of Take and frame steps
 * decides what a check sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/menu/MenuController.h"
#include "framework/menu/MenuManager.h"
#include "framework/menu/transition/TransitionFade.h"
#include "tests/framework/menu/RecordingParts.h"

namespace FrameworkTests {
namespace {

using Quillfen::Menu::MenuController;
using Quillfen::Menu::MenuData;
using Quillfen::Menu::MenuManager;
using Strings = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// Records its hooks; its root segment is given by the template.
class HookedMenu : public MenuController {
public:
    HookedMenu(std::string root, bool hidePrevious, Calls calls)
        : root_(std::move(root)), hidePrevious_(hidePrevious), calls_(std::move(calls)) {}
    std::string Path() const override { return root_; }
    bool HidePreviousMenu() const override { return hidePrevious_; }

protected:
    // Notes the hook before calling the base, so the entry stands ahead of anything the base call
    // sets off. Only OnShow and OnShown pass on to MenuController; the other hooks just record.
    void OnShow(const std::string& p, const MenuData& d) override {
        Note("OnShow", p);
        MenuController::OnShow(p, d);
    }
    void OnShown(const std::string& p, const MenuData& d) override {
        Note("OnShown", p);
        MenuController::OnShown(p, d);
    }
    void OnHiding(const std::string& p) override { Note("OnHiding", p); }
    void OnHidden(const std::string& p) override { Note("OnHidden", p); }
    void OnUnhidden(const std::string& p) override { Note("OnUnhidden", p); }
    void OnClosing(const std::string& p) override { Note("OnClosing", p); }
    void OnClosed(const std::string& p) override { Note("OnClosed", p); }
    void OnDisabled(const std::string& p) override { Note("OnDisabled", p); }
    void OnEnabled(const std::string& p) override { Note("OnEnabled", p); }

private:
    void Note(const char* hook, const std::string& path) { calls_->push_back(std::string(hook) + " " + path); }
    std::string root_;
    bool hidePrevious_;
    Calls calls_;
};

// For root "pause" the template name becomes "menu/pause/pauseCanvas". The controller is added
// last, when the canvas, the group and the optional fade are already on the object. The lambda
// copies its arguments because it outlives this call.
void RegisterHookedMenu(const std::string& root, bool fades, Calls calls, bool hidePrevious = true) {
    Engine::RegisterTemplate(
        "menu/" + root + "/" + root + "Canvas",
        Engine::ObjectTemplate{root + "Canvas", [=](Engine::GameObject& o) {
                                   o.AddComponent<Engine::UI::Canvas>();
                                   o.AddComponent<Engine::UI::CanvasGroup>();
                                   if (fades) o.AddComponent<Quillfen::Menu::Transition::TransitionFade>();
                                   o.AddComponent<HookedMenu>(root, hidePrevious, calls);
                               }});
}

class Menus : public ::testing::Test {
protected:
    Menus() {
        RegisterHookedMenu("pause", true, calls);
        RegisterHookedMenu("result", true, calls);
        RegisterHookedMenu("plain", false, calls);
        Engine::GameObject::Create("manager").AddComponent<MenuManager>();
        rt.Step(kFrame);
    }

    // The path's root must be one registered with RegisterHookedMenu: for another controller type
    // the cast gives null.
    HookedMenu& Open(const std::string& path) {
        auto* menu = dynamic_cast<HookedMenu*>(MenuManager::Show(path));
        EXPECT_NE(menu, nullptr) << path;
        return *menu;
    }
    // Closed: inactive, canvas off, no touches; shown: active, canvas on, touches.
    static std::string State(const MenuController& menu) {
        // The three parts are read separately, so in-between states show too: a menu covered by
        // another reads "active nocanvas noinput".
        std::string s = menu.gameObject().ActiveSelf() ? "active" : "inactive";
        s += menu.GetCanvas()->enabled() ? " canvas" : " nocanvas";
        s += menu.TakesInput() ? " input" : " noinput";
        return s;
    }
    static float Alpha(const MenuController& menu) { return menu.GetComponent<Engine::UI::CanvasGroup>()->alpha; }
    // Leaves an empty vector in the shared list, which the menus go on writing to, so the next
    // call returns only newer hooks.
    Strings Take() { return std::exchange(*calls, {}); }

    Engine::Testing::TestRuntime rt;
    Calls calls = NewCalls();
};

TEST_F(Menus, ShowFadesInThenTakesTouches) {
    HookedMenu& pause = Open("pause");
    // The push, the canvas and OnShow come within Show itself, before any frame; only touches and
    // OnShown wait for the fade.
    EXPECT_EQ(MenuManager::Instance()->MenuStack(), Strings{"pause"});
    EXPECT_EQ(State(pause), "active canvas noinput");
    EXPECT_EQ(Take(), Strings{"OnShow pause"});
    // Some 30 frames are not enough for the fade, and two more finish it, so the two waits bracket
    // its end.
    rt.Seconds(0.5f, kFrame);
    EXPECT_TRUE(Take().empty());
    rt.Seconds(2 * kFrame, kFrame);
    EXPECT_EQ(Take(), Strings{"OnShown pause"});
    EXPECT_EQ(State(pause), "active canvas input");
    EXPECT_FLOAT_EQ(Alpha(pause), 1.0f);
}

TEST_F(Menus, AtTimeScaleZeroAFadingMenuFinishesOnRealTimeAndTakesTouches) {
    Engine::Time::SetTimeScale(0.0f);
    HookedMenu& plain = Open("plain");  // no transitions: done at the end of its first frame
    rt.Step(kFrame);
    EXPECT_EQ(State(plain), "active canvas input");
    MenuManager::Pop();
    rt.Step(kFrame);
    EXPECT_EQ(State(plain), "inactive nocanvas noinput");

    // Pause and result open with the game stopped: they must still become touchable.
    HookedMenu& pause = Open("pause");
    // About 27 frames leave the fade unfinished; the next 0.1 s, about 6 more, carries it past its
    // end although scaled time stands still.
    rt.Seconds(0.45f, kFrame);
    EXPECT_EQ(State(pause), "active canvas noinput");
    rt.Seconds(0.1f, kFrame);
    EXPECT_FLOAT_EQ(Alpha(pause), 1.0f);
    EXPECT_EQ(State(pause), "active canvas input");
    // Drops the hooks of plain and of pause's opening, so the list below holds the closing alone.
    Take();
    MenuManager::Pop();
    rt.Seconds(0.6f, kFrame);
    EXPECT_EQ(Take(), (Strings{"OnClosing pause", "OnClosed pause"}));
    EXPECT_EQ(State(pause), "inactive nocanvas noinput");
    // Undoes the zero set at the top, so that stopped time does not outlast this test.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(Menus, CloseFadesOutAndDeactivates) {
    HookedMenu& pause = Open("pause");
    rt.Seconds(0.6f, kFrame);
    Take();
    MenuManager::Pop();
    // Pop takes the touches away at once but leaves the canvas on, since the fade-out still has to
    // be seen. OnClosed and the deactivation follow when it ends.
    EXPECT_EQ(State(pause), "active canvas noinput");
    EXPECT_EQ(Take(), Strings{"OnClosing pause"});
    rt.Seconds(0.6f, kFrame);
    EXPECT_EQ(Take(), Strings{"OnClosed pause"});
    EXPECT_EQ(State(pause), "inactive nocanvas noinput");
    EXPECT_FLOAT_EQ(Alpha(pause), 0.0f);
}

TEST_F(Menus, CloseAndShowInOneFrameRunNoTransition) {
    HookedMenu& pause = Open("pause");
    rt.Seconds(0.6f, kFrame);
    Take();
    MenuManager::Pop();
    Open("pause");
    rt.Step(kFrame);
    // OnClosing and OnShow run inside the two calls; the step then finishes both in the order they
    // were asked for, so OnClosed comes before OnShown and the menu ends up open.
    EXPECT_EQ(Take(), (Strings{"OnClosing pause", "OnShow pause", "OnClosed pause", "OnShown pause"}));
    EXPECT_EQ(State(pause), "active canvas input");
    // 40 frames last about 0.67 s, longer than a fade, so a transition left running would show as
    // a dip in alpha.
    for (int i = 0; i < 40; ++i) {
        rt.Step(kFrame);
        ASSERT_FLOAT_EQ(Alpha(pause), 1.0f) << "frame " << i;
    }
}

TEST_F(Menus, ShowOfTheTopAgainRunsItsHooksButTellsNoWidget) {
    HookedMenu& pause = Open("pause");
    rt.Seconds(0.6f, kFrame);
    // The widget writes into the same list as the menus, so a call to it would turn up in the Take
    // below.
    auto& widget = Engine::GameObject::Create("widget").AddComponent<RecordingWidget>("w", calls);
    MenuManager::AddWidget(&widget);
    Take();
    Open("pause");
    // No frame is stepped after Open: a menu that is already fully shown gets both hooks within
    // the call.
    EXPECT_EQ(Take(), (Strings{"OnShow pause", "OnShown pause"}));
    EXPECT_EQ(MenuManager::Instance()->MenuStack(), Strings{"pause"});
    EXPECT_EQ(State(pause), "active canvas input");
}

TEST_F(Menus, HiddenMenusStayActiveWithoutCanvasAndComeBack) {
    HookedMenu& pause = Open("pause");
    rt.Seconds(0.6f, kFrame);
    HookedMenu& result = Open("result");
    rt.Seconds(0.6f, kFrame);
    // Being covered turns off the canvas and touches but keeps the object active, unlike closing,
    // which also deactivates it.
    EXPECT_EQ(State(pause), "active nocanvas noinput");
    EXPECT_EQ(State(result), "active canvas input");
    Take();
    MenuManager::Back();
    rt.Seconds(0.6f, kFrame);
    EXPECT_EQ(Take(), (Strings{"OnClosing result", "OnClosed result", "OnUnhidden pause"}));
    EXPECT_EQ(State(pause), "active canvas input");
    EXPECT_EQ(State(result), "inactive nocanvas noinput");
}

TEST_F(Menus, APopupTakesTheMenusTouchesUntilItCloses) {
    RegisterPopup("menu", "error", "error", 100, calls);
    HookedMenu& pause = Open("pause");
    rt.Seconds(0.6f, kFrame);
    (void)MenuManager::ShowPopup<int>("error");
    EXPECT_EQ(State(pause), "active canvas noinput");
    // The touches come back within this call, with no frame stepped before the check.
    MenuManager::Pop("error", true);
    EXPECT_EQ(State(pause), "active canvas input");
}

TEST_F(Menus, AMenuDestroyedWhileShowingStopsQuietly) {
    HookedMenu& pause = Open("pause");
    rt.Step(kFrame);
    // One frame in, the fade is still running when its object goes. pause must not be used after
    // this line; the wait of 1 s outlasts the fade, so a late OnShown or an exception would be
    // caught.
    rt->DestroyImmediate(pause.gameObject());
    rt.Seconds(1.0f, kFrame);
    EXPECT_EQ(Take(), Strings{"OnShow pause"});
    EXPECT_EQ(rt.Logs().Count(Engine::LogLevel::Exception), 0u);
}

}  // namespace
}  // namespace FrameworkTests
