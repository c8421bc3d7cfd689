#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/screens/popups/PopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuManager.h"
#include "screens/popups/ConfirmationPopup.h"
#include "screens/popups/ErrorPopup.h"
#include "screens/popups/PopupPriority.h"
#include "screens/popups/TermsAndConditionsNoticePopup.h"
#include "screens/popups/TermsAndConditionsPopup.h"
#include "tests/screens/ScreenTaps.h"

namespace Zorvik::Menu {
namespace {

using Login::ErrorPopup;
using Login::TermsAndConditionsNoticePopup;
using Login::TermsAndConditionsPopup;
using Quillfen::Menu::MenuManager;

class Popups : public ::testing::Test {
protected:
    Popups() : taps(rt) {
        Content::PopupTemplates::Register(rt->Resources());
        manager = &Engine::GameObject::Create("manager").AddComponent<MenuManager>();
        rt.Step();
    }

    template <class P>
    P* Top() const {
        auto* top = manager->TopPopup();
        return top ? dynamic_cast<P*>(top) : nullptr;
    }
    static bool Visible(const Engine::Behaviour& popup) {
        auto* canvas = popup.GetComponent<Engine::UI::Canvas>();
        return canvas && canvas->IsActiveAndEnabled();
    }
    // Shows a popup, lets a frame draw it, then plays the player's move.
    Engine::Task<int> Open(const std::string& path, const Quillfen::Menu::MenuData& data = {}) {
        Engine::Task<int> answer = MenuManager::ShowPopup<int>(path, data);
        rt.Step();
        return answer;
    }

    Engine::Testing::TestRuntime rt;
    Testing::ScreenTaps taps;
    MenuManager* manager = nullptr;
};

TEST_F(Popups, EveryPopupAnswersOneFromItsConfirmButtonAndMinusOneOtherwise) {
    struct Case {
        std::string path;
        std::string move;  // "confirm", "close" or "back"
        int answer;
    };
    const std::vector<Case> cases = {
        {"error", "confirm", 1},
        {"error", "close", -1},
        {"error", "back", -1},
        {"confirmation", "confirm", 1},
        {"confirmation", "close", -1},
        {"confirmation", "back", -1},
        {"login/termsandconditionsnotice", "confirm", 1},
        {"login/termsandconditionsnotice", "close", -1},
        {"login/termsandconditionsnotice", "back", -1},
        {"login/termsandconditions", "close", -1},
        {"login/termsandconditions", "back", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.move);
        Engine::Task<int> answer = Open(c.path, {std::string("text"), std::string("YA"), std::string("TIDAK")});
        ASSERT_EQ(manager->PopupCount(), 1u);
        Engine::GameObject* confirm = nullptr;
        Engine::GameObject* close = nullptr;
        if (auto* p = Top<ErrorPopup>()) {
            confirm = &p->okButton->gameObject();
            close = &p->closeButton->gameObject();
        } else if (auto* p = Top<ConfirmationPopup>()) {
            confirm = &p->confirmButton->gameObject();
            close = &p->cancelButton->gameObject();
        } else if (auto* p = Top<TermsAndConditionsNoticePopup>()) {
            confirm = &p->enterButton->gameObject();
            close = &p->closeButton->gameObject();
        } else if (auto* p = Top<TermsAndConditionsPopup>()) {
            close = &p->closeButton->gameObject();
        }
        ASSERT_NE(close, nullptr);
        if (c.move == "confirm") taps.Tap(*confirm);
        if (c.move == "close") taps.Tap(*close);
        if (c.move == "back") taps.Back();
        rt.Step();
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_EQ(answer.Result(), c.answer);
        EXPECT_EQ(manager->PopupCount(), 0u);
    }
}

TEST_F(Popups, TheShowDataFillTheLabels) {
    (void)Open("confirmation",
               {std::string("APAKAH ANDA YAKIN INGIN KELUAR DARI GAME?"), std::string("KELUAR"), std::string("BATAL")});
    auto* confirmation = Top<ConfirmationPopup>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->message->GetText(), "APAKAH ANDA YAKIN INGIN KELUAR DARI GAME?");
    EXPECT_EQ(confirmation->confirmText->GetText(), "KELUAR");
    EXPECT_EQ(confirmation->cancelText->GetText(), "BATAL");
    EXPECT_EQ(confirmation->Priority(), PopupPriority::QuitGame);
}

TEST_F(Popups, TheErrorPopupShowsItsTextAndAReadableSentenceForTheUnstableNetworkKey) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Network Error 500 : InternalServerError", "Network Error 500 : InternalServerError"},
        {"Login GooglePlay gagal. no network", "Login GooglePlay gagal. no network"},
        {"", ""},
        {"error_networkunstable", std::string(ErrorPopup::kNetworkUnstableText)},
    };
    for (const auto& [raw, shown] : cases) {
        Engine::Task<int> answer = Open("error", {raw});
        auto* popup = Top<ErrorPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->message->GetText(), shown);
        MenuManager::Pop("error", true);
        EXPECT_EQ(answer.Result(), -1);
    }
    EXPECT_EQ(ErrorPopup::DisplayText("Error_NetworkUnstable"), "Error_NetworkUnstable");
}

TEST_F(Popups, TheFullTermsOpenedFromTheNoticeCloseBackToTheStillPendingNotice) {
    Engine::Task<int> notice = Open("login/termsandconditionsnotice");
    auto* popup = Top<TermsAndConditionsNoticePopup>();
    ASSERT_NE(popup, nullptr);
    for (Quillfen::Input::Button* link :
         {popup->termsAndConditionButton.Get(), popup->termsAndConditionButton2.Get()}) {
        taps.Tap(link->gameObject());
        rt.Step();
        auto* terms = Top<TermsAndConditionsPopup>();
        ASSERT_NE(terms, nullptr);
        EXPECT_EQ(manager->PopupCount(), 2u);
        EXPECT_FALSE(Visible(*popup));
        EXPECT_TRUE(Visible(*terms));
        taps.Tap(terms->closeButton->gameObject());
        rt.Step();
        EXPECT_EQ(Top<TermsAndConditionsNoticePopup>(), popup);
        EXPECT_TRUE(Visible(*popup));
        EXPECT_FALSE(notice.IsCompleted());
    }
    taps.Tap(popup->enterButton->gameObject());
    rt.Step();
    ASSERT_TRUE(notice.IsCompleted());
    EXPECT_EQ(notice.Result(), 1);
}

TEST_F(Popups, TheQuitQuestionShowsOverAnErrorAndAnErrorWaitsBehindIt) {
    Engine::Task<int> error = Open("error", {std::string("A")});
    Engine::Task<int> quit = Open("confirmation");
    auto* confirmation = Top<ConfirmationPopup>();
    ASSERT_NE(confirmation, nullptr);
    Engine::Task<int> later = Open("error", {std::string("B")});
    EXPECT_EQ(Top<ConfirmationPopup>(), confirmation);
    EXPECT_EQ(manager->PopupCount(), 3u);
    // The error popups are hidden: a tap where their OK button is reaches the blocker only.
    taps.Tap(confirmation->cancelButton->gameObject());
    rt.Step();
    EXPECT_EQ(quit.Result(), -1);
    auto* shown = Top<ErrorPopup>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message->GetText(), "B");
    EXPECT_TRUE(Visible(*shown));
    taps.Tap(shown->okButton->gameObject());
    rt.Step();
    EXPECT_EQ(later.Result(), 1);
    EXPECT_EQ(Top<ErrorPopup>()->message->GetText(), "A");
    EXPECT_FALSE(error.IsCompleted());
}

TEST_F(Popups, TheBlockerKeepsTouchesFromWhatLiesBeneath) {
    // A button of the scene under the popup's panel edge.
    Engine::GameObject& canvas = Engine::GameObject::Create("scene");
    Engine::UI::RectTransform::Of(canvas);
    canvas.AddComponent<Engine::UI::CanvasScaler>();
    canvas.AddComponent<Engine::UI::Canvas>();
    canvas.AddComponent<Engine::UI::GraphicRaycaster>();
    Engine::GameObject& below = Engine::GameObject::Create("below", &canvas.transform());
    Engine::UI::RectTransform::Of(below).SetSizeDelta({200.0f, 200.0f});
    Engine::UI::RectTransform::Of(below).SetAnchoredPosition({-800.0f, 400.0f});
    below.AddComponent<Engine::UI::Image>();
    auto& button = below.AddComponent<Quillfen::Input::Button>();
    int presses = 0;
    button.ButtonUp.Subscribe([&] { ++presses; });
    rt.Step();
    taps.Tap(below);
    EXPECT_EQ(presses, 1);
    Engine::Task<int> answer = Open("error", {std::string("A")});
    taps.Tap(below);
    rt.Step();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(answer.IsCompleted());
    MenuManager::Pop("error", true);
    rt.Step();
    taps.Tap(below);
    EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace Zorvik::Menu
