/*
 * Drives real dialogs and a fading lobby menu through MenuManager, and checks which object takes a
 * touch at a given canvas point. ShowPopup builds a dialog from its registered template and
 * returns a task; a tap on the dialog's button calls CloseWith, which completes that task with the
 * answer. The fixture registers the templates before it creates the manager, so they are in place
 * when a test opens one. Closing acts at once on the task and the menu's input, while the closed
 * object is gone after the next step.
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
#include "engine/ui/UISystem.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuController.h"
#include "framework/menu/MenuManager.h"
#include "framework/menu/PopupController.h"
#include "framework/menu/transition/TransitionFade.h"
#include "tests/framework/UiScene.h"

namespace FrameworkTests {
namespace {

using Quillfen::Menu::MenuController;
using Quillfen::Menu::MenuData;
using Quillfen::Menu::MenuManager;
using Quillfen::Menu::PopupController;

constexpr float kFrame = 1.0f / 60.0f;
constexpr Engine::Vector2 kMenuButton{-400.0f, 0.0f};  // the menus' button, outside every dialog
constexpr Engine::Vector2 kDialogButton{0.0f, 0.0f};   // the dialogs' answer button

// A dialog whose one button answers 1; what it was shown with is kept.
class Dialog : public PopupController {
public:
    Dialog(std::string path, int priority) : path_(std::move(path)), priority_(priority) {}
    std::string Path() const override { return path_; }
    int Priority() const override { return priority_; }

    // Counts the calls of OnShow, so a test can tell a popup that was unhidden from one that was
    // shown twice.
    int shows = 0;
    std::string text;

protected:
    // The cast needs exactly a std::string and throws std::bad_any_cast on a string literal, so
    // callers wrap their text in std::string. Empty data leaves text as it was.
    void OnShow(const MenuData& data) override {
        ++shows;
        if (!data.empty()) text = std::any_cast<std::string>(data.front());
    }

private:
    std::string path_;
    int priority_;
};

class Lobby : public MenuController {
public:
    std::string Path() const override { return "lobby"; }
};

// The builder runs after this function has returned, so it captures name and priority by value.
// For "error" the template is "menu/errorPopup" and its button is "error-ok", the name TopHit
// gives back.
void RegisterDialog(const std::string& name, int priority) {
    Engine::RegisterTemplate(
        "menu/" + name + "Popup",
        Engine::ObjectTemplate{name + "Popup", [=](Engine::GameObject& root) {
                                   root.AddComponent<Engine::UI::Canvas>();
                                   auto& dialog = root.AddComponent<Dialog>(name, priority);
                                   // Content made after the component: the blocker must still lie under it.
                                   auto& ok = UiScene::Element(name + "-ok", root.transform(), kDialogButton)
                                                  .AddComponent<Quillfen::Input::Button>();
                                   ok.ButtonUp.Subscribe(dialog, [&dialog] { dialog.CloseWith(1); });
                               }});
}

class PopupBase : public ::testing::Test {
protected:
    PopupBase() {
        RegisterDialog("confirmation", 1000);
        RegisterDialog("error", 100);
        Engine::RegisterTemplate(
            "menu/lobby/lobbyCanvas",
            Engine::ObjectTemplate{"lobbyCanvas", [](Engine::GameObject& root) {
                                       root.AddComponent<Engine::UI::Canvas>();
                                       root.AddComponent<Engine::UI::CanvasGroup>();
                                       root.AddComponent<Quillfen::Menu::Transition::TransitionFade>();
                                       root.AddComponent<Lobby>();
                                       // Red marks this button in the draw list, where the draw
                                       // order test finds it by color.
                                       UiScene::Element("lobby-button", root.transform(), kMenuButton)
                                           .GetComponent<Engine::UI::Image>()
                                           ->color = Engine::Color::Red();
                                   }});
        Engine::GameObject::Create("manager").AddComponent<MenuManager>();
        rt.Step(kFrame);
    }

    static Dialog* Top() { return dynamic_cast<Dialog*>(MenuManager::Instance()->TopPopup()); }
    // Tests use the result without a null check, so Show("lobby") has to come first.
    static MenuController* LobbyMenu() {
        return dynamic_cast<MenuController*>(MenuManager::Instance()->FindMenu("lobby"));
    }
    // The name of the topmost hit target under a canvas point, or "".
    static std::string TopHit(Engine::Vector2 at) {
        auto hits = Engine::UI::UISystem::Current().RaycastAll(UiScene::Screen(at));
        return hits.empty() ? std::string() : hits.front().gameObject->Name();
    }

    Engine::Testing::TestRuntime rt;
    UiScene ui;
};

TEST_F(PopupBase, APopupOpenedWhileAMenuFadesInKeepsTheTouchesAfterTheFade) {
    MenuManager::Show("lobby");
    // Six frames: long enough for the fade to be running, too short for it to end.
    rt.Seconds(0.1f, kFrame);
    Engine::Task<int> answer = MenuManager::ShowPopup<int>("confirmation");
    ASSERT_TRUE(answer.Valid());
    rt.Seconds(0.6f, kFrame);  // the lobby's fade ends under the open popup
    // The end of the fade must not hand input back to a menu that lies under an open popup.
    EXPECT_FALSE(LobbyMenu()->TakesInput());
    EXPECT_EQ(TopHit(kMenuButton), "Blocker");
    EXPECT_EQ(TopHit(kDialogButton), "confirmation-ok");

    UiScene::Tap(kDialogButton);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), 1);
    EXPECT_TRUE(LobbyMenu()->TakesInput());
    // The answer and the menu's input changed without a frame; the popup itself is looked for
    // after one.
    rt.Step(kFrame);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(TopHit(kMenuButton), "lobby-button");
}

TEST_F(PopupBase, AMenuFirstMadeWhileAPopupIsOpenStaysUnderIt) {
    Engine::Task<int> answer = MenuManager::ShowPopup<int>("error");
    MenuManager::Show("lobby");  // its canvas is newer than the popup's
    rt.Seconds(0.6f, kFrame);
    EXPECT_FALSE(LobbyMenu()->TakesInput());
    EXPECT_EQ(TopHit(kMenuButton), "Blocker");
    EXPECT_EQ(TopHit(kDialogButton), "error-ok");
    // The popup also draws over the menu: its blocker comes after the menu's button.
    const auto& quads = Engine::UI::UISystem::Current().BuildDrawList().quads;
    // Finds the first quad whose red and alpha match exactly; green and blue are not compared.
    // Gives -1 when there is none.
    auto index = [&](Engine::Color c) {
        for (std::size_t i = 0; i < quads.size(); ++i)
            if (quads[i].color.r == c.r && quads[i].color.a == c.a) return static_cast<int>(i);
        return -1;
    };
    // Without this check a missing menu button would give -1, and the comparison below would pass
    // even for a blocker at index 0.
    ASSERT_GE(index(Engine::Color::Red()), 0);
    EXPECT_GT(index(PopupController::kBlockerColor), index(Engine::Color::Red()));

    MenuManager::Back();  // the back key's action: dismissed
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), PopupController::kDismissed);
    EXPECT_TRUE(LobbyMenu()->TakesInput());
    rt.Step(kFrame);
    EXPECT_EQ(TopHit(kMenuButton), "lobby-button");
}

TEST_F(PopupBase, HiddenByAHigherPopupThroughItsCanvasAndShownAgainAfter) {
    Engine::Task<int> error = MenuManager::ShowPopup<int>("error", {std::string("Network Error")});
    Dialog* errorDialog = Top();
    ASSERT_NE(errorDialog, nullptr);
    EXPECT_EQ(errorDialog->text, "Network Error");
    // Follows the dialog's life, which the raw pointer cannot: after the last step of this test it
    // reads as empty.
    Engine::Ref<Dialog> errorRef(errorDialog);
    Engine::Task<int> confirmation = MenuManager::ShowPopup<int>("confirmation");
    EXPECT_FALSE(errorDialog->GetCanvas()->enabled());
    EXPECT_FALSE(errorDialog->IsShown());
    EXPECT_EQ(TopHit(kDialogButton), "confirmation-ok");
    // The covered popup cannot close itself.
    EXPECT_FALSE(errorDialog->CloseWith(1));
    EXPECT_FALSE(error.IsCompleted());

    UiScene::Tap(kDialogButton);
    ASSERT_TRUE(confirmation.IsCompleted());
    EXPECT_EQ(confirmation.Result(), 1);
    EXPECT_TRUE(errorDialog->GetCanvas()->enabled());
    EXPECT_EQ(errorDialog->shows, 1);  // unhidden, not shown again
    EXPECT_EQ(TopHit(kDialogButton), "error-ok");

    // Pop closes with the result stored at that moment, so 0 arrives here, where a popup without
    // one gives kDismissed.
    errorDialog->SetResult(0);
    EXPECT_TRUE(MenuManager::Pop("error", true));
    ASSERT_TRUE(error.IsCompleted());
    EXPECT_EQ(error.Result(), 0);
    // A second close changes nothing: the result was handed over once.
    errorDialog->SetResult(7);
    // The object is destroyed with the next step, so the raw pointer can still be used here.
    errorDialog->Close();
    EXPECT_EQ(error.Result(), 0);
    rt.Step(kFrame);
    EXPECT_FALSE(errorRef);  // destroyed on close
    EXPECT_EQ(TopHit(kDialogButton), "");
}

TEST_F(PopupBase, TheBlockerCoversTheScreenUnderTheContent) {
    (void)MenuManager::ShowPopup<int>("error");
    Dialog* dialog = Top();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->Blocker(), nullptr);
    // Siblings are drawn in index order, so 0 puts the blocker under the content, although the
    // template adds its button after the component.
    EXPECT_EQ(dialog->Blocker()->transform().GetSiblingIndex(), 0u);
    EXPECT_GE(dialog->GetCanvas()->sortingOrder, MenuManager::kPopupSortingOrder);
    for (Engine::Vector2 at : {Engine::Vector2{-630, -350}, Engine::Vector2{630, 350}, Engine::Vector2{0, 300}})
        EXPECT_EQ(TopHit(at), "Blocker") << at.x << "," << at.y;
}

}  // namespace
}  // namespace FrameworkTests
