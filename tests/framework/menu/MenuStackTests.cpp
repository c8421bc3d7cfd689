/*
 * Checks the manager's stack rules by comparing exact call lists after each operation. The fixture
 * fills a runtime with recording menu templates, one recording widget and a CountingManager; tests
 * then call MenuManager's static operations, which reach that manager through Instance(). Menus
 * and widgets write to separate lists, so order is checked within each list but not between the
 * two. Each take empties its list, and a test has to clear earlier calls before the step it wants
 * to look at. The last test builds its own runtime to follow Instance() across two managers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestRuntime.h"
#include "framework/menu/MenuManager.h"
#include "tests/framework/menu/RecordingParts.h"

namespace FrameworkTests {
namespace {

using Quillfen::Menu::MenuManager;
using Strings = std::vector<std::string>;

// Counts the calls Back makes when there is nothing left to close, without running the base hook,
// so a test can tell that case from a Back that closed something.
class CountingManager : public MenuManager {
public:
    int backOnRoot = 0;

protected:
    void BackOnRoot() override { ++backOnRoot; }
};

class MenuStack : public ::testing::Test {
protected:
    MenuStack() {
        // The flag says whether the menu hides what lies below it. Only pause passes false, which
        // the hide and unhide walks rely on.
        RegisterMenu("stageselect", true, menus);
        RegisterMenu("settings", true, menus);
        RegisterMenu("profile", true, menus);
        RegisterMenu("pause", false, menus);
        RegisterMenu("result", true, menus);
        RegisterPopup("menu", "error", "error", 100, menus);
        // The widget is created before the manager, because the manager picks up existing widgets
        // when it wakes; no AddWidget call is made for it.
        widgetObject = &Engine::GameObject::Create("widget");
        widgetObject->AddComponent<RecordingWidget>("w", widgets);
        manager = &Engine::GameObject::Create("manager").AddComponent<CountingManager>();
        rt.Step();  // the manager's start step
    }

    Strings Stack() const { return manager->MenuStack(); }
    // Calls since the last look.
    Strings TakeMenus() { return std::exchange(*menus, {}); }
    Strings TakeWidgets() { return std::exchange(*widgets, {}); }

    Engine::Testing::TestRuntime rt;
    Calls menus = NewCalls();
    Calls widgets = NewCalls();
    // Both pointers are borrowed from objects living in rt. widgetObject goes stale once a test
    // destroys the object and steps a frame.
    Engine::GameObject* widgetObject = nullptr;
    CountingManager* manager = nullptr;
};

TEST_F(MenuStack, WidgetsFoundOnWakeHearTheEmptyPathAtStart) {
    EXPECT_EQ(manager->WidgetCount(), 1u);
    // The stack is still empty at the manager's start step, so the path told is the empty one.
    EXPECT_EQ(TakeWidgets(), Strings{"w changed ''"});
    EXPECT_EQ(MenuManager::Instance(), manager);
}

TEST_F(MenuStack, ShowOfTheTopAgainChangesNothingButTheMenuRunsAgain) {
    TakeWidgets();
    ASSERT_NE(MenuManager::Show("stageselect"), nullptr);
    EXPECT_EQ(TakeWidgets(), Strings{"w changed 'stageselect'"});
    auto* again = MenuManager::Show("stageselect");
    // The second Show returns the same controller and runs it again, but adds no stack entry and
    // tells the widget nothing.
    EXPECT_EQ(again, manager->FindMenu("stageselect"));
    EXPECT_EQ(Stack(), Strings{"stageselect"});
    EXPECT_EQ(TakeMenus(), (Strings{"Show stageselect", "Show stageselect"}));
    EXPECT_TRUE(TakeWidgets().empty());
}

TEST_F(MenuStack, PathUnderTheTopOpensOverItsParent) {
    MenuManager::Show("settings");
    MenuManager::Show("settings/sound");
    // Both paths share the root "settings", so one controller serves two stack entries, and the
    // parent gets no Hide call when its child opens.
    EXPECT_EQ(Stack(), (Strings{"settings", "settings/sound"}));
    EXPECT_EQ(TakeMenus(), (Strings{"Show settings", "Show settings/sound"}));
    // "settingsx" is not under "settings": a plain push hides the top.
    MenuManager::PushMenu("settingsx", true);
    // Paths are matched by whole segments, so the shared letters do not make "settingsx" a child.
    // It has no template either: PushMenu changes the stack and hides the top without showing a
    // menu.
    EXPECT_EQ(TakeMenus(), Strings{"Hide settings/sound"});
}

TEST_F(MenuStack, HideAndUnhideWalkThroughNonHidingMenus) {
    MenuManager::Show("stageselect");
    MenuManager::Show("pause");  // does not hide: the menu below only loses its touches
    EXPECT_EQ(TakeMenus(), (Strings{"Show stageselect", "Show pause", "Disable stageselect"}));
    MenuManager::Show("result");  // hides pause, and stageselect that pause left visible
    // The walk goes down from the top: pause is hidden first, and because pause does not hide what
    // is below, the walk goes on to stageselect.
    EXPECT_EQ(TakeMenus(), (Strings{"Show result", "Hide pause", "Hide stageselect"}));
    EXPECT_EQ(Stack(), (Strings{"stageselect", "pause", "result"}));
    TakeWidgets();

    EXPECT_TRUE(MenuManager::Pop());
    // Unhiding takes the same walk, so stageselect comes back together with pause, which still
    // lies above it.
    EXPECT_EQ(TakeMenus(), (Strings{"Close result", "Unhide pause", "Unhide stageselect"}));
    EXPECT_EQ(TakeWidgets(), (Strings{"w menuClosed result", "w changed 'pause'"}));
    EXPECT_TRUE(MenuManager::Pop());
    // stageselect gets Unhide a second time here. It lost its touches through Disable, yet closing
    // a menu above it answers with Unhide, not Enable.
    EXPECT_EQ(TakeMenus(), (Strings{"Close pause", "Unhide stageselect"}));
    EXPECT_TRUE(MenuManager::Pop("", false));
    EXPECT_EQ(TakeMenus(), Strings{"Close stageselect"});
    EXPECT_EQ(TakeWidgets(), (Strings{"w menuClosed pause", "w changed 'stageselect'", "w menuClosed stageselect"}));
    // With the stack empty, Pop closes nothing and returns false.
    EXPECT_FALSE(MenuManager::Pop());
}

TEST_F(MenuStack, HideWalkStopsAtTheBottom) {
    MenuManager::Show("pause");
    MenuManager::Show("result");
    // pause does not hide what is below it, so the walk would go on, but it is the last entry and
    // the walk has to end there.
    EXPECT_EQ(TakeMenus(), (Strings{"Show pause", "Show result", "Hide pause"}));
    MenuManager::Pop();
    EXPECT_EQ(TakeMenus(), (Strings{"Close result", "Unhide pause"}));
}

TEST_F(MenuStack, PopWithAPathClosesOnlyThatPathOrOneUnderIt) {
    MenuManager::Show("stageselect");
    MenuManager::Show("settings");
    MenuManager::PushMenu("settings/sound", true);
    TakeMenus();
    struct Case {
        const char* path;
        bool closes;
    };
    // Every row must be refused while "settings/sound" is on top: "stageselect" is open but lower
    // down, "settings/so" and "sett" match letters but not whole segments, and "settings/sound/x"
    // lies deeper than the top.
    for (const Case& c : {Case{"stageselect", false}, Case{"settings/so", false}, Case{"sett", false},
                          Case{"settings/sound/x", false}}) {
        EXPECT_EQ(MenuManager::Pop(c.path), c.closes) << c.path;
    }
    EXPECT_TRUE(TakeMenus().empty());
    // The top lies under "settings", so it is the one that closes; the "settings" entry itself
    // stays and is unhidden.
    EXPECT_TRUE(MenuManager::Pop("settings", false));
    EXPECT_EQ(TakeMenus(), (Strings{"Close settings/sound", "Unhide settings"}));
    EXPECT_TRUE(MenuManager::Pop("settings/sound" /* not under: refused */) == false);
    EXPECT_TRUE(MenuManager::Pop("settings"));
    EXPECT_EQ(Stack(), Strings{"stageselect"});
}

TEST_F(MenuStack, AMenuLowerInTheStackIsPushedAgainAndClosedByBack) {
    MenuManager::Show("stageselect");
    MenuManager::Show("settings");
    MenuManager::Show("stageselect");
    // Only the top entry is reused by Show. stageselect is lower down, so it is pushed again and
    // stands in the stack twice with one controller.
    EXPECT_EQ(Stack(), (Strings{"stageselect", "settings", "stageselect"}));
    TakeMenus();
    MenuManager::Back();
    // Back removes the upper entry alone. The controller is told Close although its lower entry
    // stays in the stack.
    EXPECT_EQ(TakeMenus(), (Strings{"Close stageselect", "Unhide settings"}));
    EXPECT_EQ(Stack(), (Strings{"stageselect", "settings"}));
}

TEST_F(MenuStack, BackAtTheRootCallsOnlyTheRootHook) {
    TakeWidgets();
    MenuManager::Back();
    // The hook is the only effect: no menu or widget is called and the stack stays empty.
    EXPECT_EQ(manager->backOnRoot, 1);
    EXPECT_TRUE(TakeMenus().empty());
    EXPECT_TRUE(TakeWidgets().empty());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(MenuStack, BackWithAPopupOpenClosesOnlyThePopup) {
    MenuManager::Show("stageselect");
    Engine::Task<int> answer = MenuManager::ShowPopup<int>("error");
    ASSERT_TRUE(answer.Valid());
    // The popup takes the touches of the top menu but does not join the menu stack.
    EXPECT_EQ(TakeMenus(), (Strings{"Show stageselect", "Disable stageselect"}));
    TakeWidgets();
    MenuManager::Back();
    ASSERT_TRUE(answer.IsCompleted());
    // A popup closed by Back completes its task with -1, so a waiting caller does not hang.
    // Completion is asserted first because the result is there only then.
    EXPECT_EQ(answer.Result(), -1);
    EXPECT_EQ(TakeMenus(), (Strings{"Close error", "Enable stageselect"}));
    // After the popup closes, widgets are told the path of the menu that is on top again, though
    // the stack did not change.
    EXPECT_EQ(TakeWidgets(), (Strings{"w popupClosed error", "w changed 'stageselect'"}));
    EXPECT_EQ(Stack(), Strings{"stageselect"});
    EXPECT_EQ(manager->backOnRoot, 0);
}

TEST_F(MenuStack, TheBackKeyObeysBackEscapeButBackItselfAlwaysWorks) {
    auto& input = rt->Module<Engine::InputSystem>();
    MenuManager::Show("stageselect");
    MenuManager::Show("settings");
    MenuManager::DisableBackEscape();
    // The key is handled during the step; the stack keeps both entries because the switch blocks
    // the key, while the direct Back below still closes one.
    input.QueueKeyDown(Engine::KeyCode::Escape);
    rt.Step();
    EXPECT_EQ(Stack().size(), 2u);
    MenuManager::Back();
    EXPECT_EQ(Stack(), Strings{"stageselect"});
    MenuManager::EnableBackEscape();
    // The key is released and a frame stepped so that the next key down counts as a new press and
    // not as one still held.
    input.QueueKeyUp(Engine::KeyCode::Escape);
    rt.Step();
    input.QueueKeyDown(Engine::KeyCode::Escape);
    rt.Step();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(MenuStack, AnEmptyRootOrAMissingTemplateShowsNothing) {
    // The root is the part before the first slash, here empty, so no template can be looked up.
    EXPECT_EQ(MenuManager::Show("/sound"), nullptr);
    EXPECT_TRUE(rt.Logs().Contains("invalid path /sound", Engine::LogLevel::Error));
    EXPECT_EQ(MenuManager::Show(""), nullptr);
    EXPECT_TRUE(rt.Logs().Contains("invalid path ", Engine::LogLevel::Error));
    EXPECT_EQ(MenuManager::Show("garage"), nullptr);
    EXPECT_EQ(manager->FindMenu("garage"), nullptr);

    // A template without a menu controller registers nothing and leaves no object behind.
    Engine::RegisterTemplate("menu/empty/emptyCanvas", Engine::ObjectTemplate{"emptyCanvas", nullptr});
    EXPECT_EQ(MenuManager::Show("empty"), nullptr);
    EXPECT_EQ(manager->FindMenu("empty"), nullptr);
    // The object made from the template is gone after this step, so the search by name comes after
    // it.
    rt.Step();
    EXPECT_EQ(Engine::FindObjectByName("emptyCanvas"), nullptr);
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(TakeMenus().empty());
}

TEST_F(MenuStack, ShownMenusAreMadeOnceAndKept) {
    auto* first = MenuManager::Show("settings");
    MenuManager::Pop();
    auto* second = MenuManager::Show("settings/help");
    // The root picks the controller, so "settings/help" gets the one made for "settings", which
    // Pop closed but did not destroy.
    EXPECT_EQ(first, second);
    int canvases = 0;
    // The comparison adds 1 for each root object of that name, so a second canvas would make the
    // count 2.
    for (const auto& root : rt->Scenes().ActiveScene().Roots()) canvases += root->Name() == "settingsCanvas";
    EXPECT_EQ(canvases, 1);
}

TEST_F(MenuStack, WidgetsAddedLaterAndRemovedByFirstOccurrence) {
    Engine::GameObject& later = Engine::GameObject::Create("later");
    auto& extra = later.AddComponent<RecordingWidget>("x", widgets);
    MenuManager::AddWidget(&extra);
    MenuManager::AddWidget(&extra);
    TakeWidgets();
    MenuManager::UpdateWidget();
    // Adding a widget twice is not filtered out: x is told twice per update, in the order of
    // adding, and one RemoveWidget takes away one of the two.
    EXPECT_EQ(TakeWidgets(), (Strings{"w changed ''", "x changed ''", "x changed ''"}));
    MenuManager::RemoveWidget(&extra);
    MenuManager::UpdateWidget();
    EXPECT_EQ(TakeWidgets(), (Strings{"w changed ''", "x changed ''"}));
}

// Frees another widget while it is told the path.
class FreeingWidget : public Engine::Behaviour, public Quillfen::Menu::IWidget {
public:
    Engine::Ref<Engine::GameObject> victim;
    int told = 0;
    void OnMenuChanged(const std::string&) override {
        ++told;
        // Runs while the manager is going through its widgets, so an entry further on loses its
        // object mid-walk. The Ref gives null once the object is freed, which keeps later calls
        // from destroying it twice.
        if (auto* v = victim.Get()) Engine::Runtime::Current().DestroyImmediate(*v);
    }
};

TEST_F(MenuStack, DestroyedWidgetsAreSkipped) {
    Engine::GameObject& a = Engine::GameObject::Create("a");
    auto& freeing = a.AddComponent<FreeingWidget>();
    Engine::GameObject& b = Engine::GameObject::Create("b");
    auto& victim = b.AddComponent<RecordingWidget>("victim", widgets);
    freeing.victim = Engine::Ref<Engine::GameObject>(&b);
    // The order matters: the freeing widget has to be told before its victim for the victim to be
    // gone when its turn comes.
    MenuManager::AddWidget(&freeing);
    MenuManager::AddWidget(&victim);
    TakeWidgets();
    MenuManager::UpdateWidget();
    EXPECT_EQ(freeing.told, 1);
    EXPECT_EQ(TakeWidgets(), Strings{"w changed ''"});  // the victim was freed before its turn

    // A widget whose object is being destroyed is skipped too, and dropped once freed.
    rt->Destroy(*widgetObject);
    // Destroy waits for the frame step, so the object still exists here, but its widget already
    // gets no call.
    MenuManager::UpdateWidget();
    EXPECT_TRUE(TakeWidgets().empty());
    rt.Step();
    MenuManager::UpdateWidget();
    // Of the three widgets, w and the victim have been dropped; only the freeing one is left.
    EXPECT_EQ(manager->WidgetCount(), 1u);
}

TEST_F(MenuStack, BackLoopClosesEverythingAndStopsWhenBackClosesNothing) {
    MenuManager::Show("stageselect");
    MenuManager::Show("settings");
    (void)MenuManager::ShowPopup<int>("error");
    TakeMenus();
    MenuManager::BackLoop();
    // The popup closes first, then the menus from the top down, each giving the one below it back
    // before that one closes in turn.
    EXPECT_EQ(TakeMenus(),
              (Strings{"Close error", "Enable settings", "Close settings", "Unhide stageselect", "Close stageselect"}));
    EXPECT_EQ(manager->PopupCount(), 0u);
    EXPECT_TRUE(Stack().empty());

    Engine::RegisterTemplate("menu/stubborn/stubbornCanvas",
                             Engine::ObjectTemplate{"stubbornCanvas", [calls = menus](Engine::GameObject& o) {
                                                        o.AddComponent<StubbornMenu>("stubborn", true, calls);
                                                    }});
    MenuManager::Show("stageselect");
    auto* stubborn = dynamic_cast<StubbornMenu*>(MenuManager::Show("stubborn"));
    ASSERT_NE(stubborn, nullptr);
    MenuManager::BackLoop();
    // The menu was asked once and stayed open, so the loop gave up. Without that stop it would ask
    // forever; stageselect below is not touched.
    EXPECT_EQ(stubborn->backs, 1);
    EXPECT_EQ(stubborn->lastPath, "stubborn");
    EXPECT_EQ(Stack(), (Strings{"stageselect", "stubborn"}));
}

// Instance() follows the newest manager. A dying manager may clear it only if it is the current
// one, or destroying the old one would cut off the new.
TEST(MenuManagerInstance, ANewManagerStaysReachableWhenTheOldOneDies) {
    Engine::Testing::TestRuntime rt;
    auto& oldManager = Engine::GameObject::Create("old").AddComponent<MenuManager>();
    EXPECT_EQ(MenuManager::Instance(), &oldManager);
    auto& newManager = Engine::GameObject::Create("new").AddComponent<MenuManager>();
    EXPECT_EQ(MenuManager::Instance(), &newManager);
    rt->DestroyImmediate(oldManager.gameObject());
    EXPECT_EQ(MenuManager::Instance(), &newManager);
    rt->DestroyImmediate(newManager.gameObject());
    EXPECT_EQ(MenuManager::Instance(), nullptr);

    // Without a manager the static operations only log.
    EXPECT_EQ(MenuManager::Show("settings"), nullptr);
    EXPECT_FALSE(MenuManager::Pop());
    EXPECT_FALSE(MenuManager::ShowPopup<int>("error").Valid());
    EXPECT_TRUE(rt.Logs().Contains("no menu manager", Engine::LogLevel::Error));
}

}  // namespace
}  // namespace FrameworkTests
