#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/screens/popups/PopupTemplates.h"
#include "driving/scene/ErrorHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"
#include "framework/menu/MenuManager.h"
#include "screens/popups/ErrorPopup.h"
#include "screens/popups/LoginMenuErrorHandler.h"
#include "screens/popups/MainMenuErrorHandler.h"
#include "services/Credential.h"
#include "tests/screens/ScreenTaps.h"

namespace Zorvik::Menu {
namespace {

using Quillfen::Menu::MenuManager;

// One failure reported to the scene's handler and what the player does if a popup shows.
struct Report {
    std::string text;
    std::string move;  // "ok", "close" or "open" (left open)
};

class ErrorHandlers : public ::testing::Test {
protected:
    ErrorHandlers() : taps(rt) {
        Content::PopupTemplates::Register(rt->Resources());
        manager = &Engine::GameObject::Create("manager").AddComponent<MenuManager>();
        rt.Step();
    }

    struct Outcome {
        int popups = 0;            // popups the reports opened
        std::vector<int> answers;  // the handler's answers, -99 while pending
    };

    Outcome Play(const std::vector<Report>& reports) {
        Outcome outcome;
        for (const Report& report : reports) {
            const std::size_t before = manager->PopupCount();
            Engine::Task<int> answer = ErrorHandler::Handle(report.text);
            rt.Step();
            if (manager->PopupCount() > before) {
                ++outcome.popups;
                auto* popup = dynamic_cast<Login::ErrorPopup*>(manager->TopPopup());
                EXPECT_NE(popup, nullptr);
                if (popup && report.move == "ok") taps.Tap(popup->okButton->gameObject());
                if (popup && report.move == "close") taps.Tap(popup->closeButton->gameObject());
                rt.Step();
            }
            outcome.answers.push_back(answer.IsCompleted() ? answer.Result() : -99);
        }
        return outcome;
    }

    Engine::Testing::TestRuntime rt;
    Testing::ScreenTaps taps;
    MenuManager* manager = nullptr;
};

TEST_F(ErrorHandlers, TheMainMenuHandlerShowsATextOnlyWhenItDiffersFromTheLastShown) {
    struct Case {
        const char* name;
        std::vector<Report> reports;
        int popups;
        std::vector<int> answers;
    };
    const std::vector<Case> cases = {
        {"A, A after close", {{"A", "close"}, {"A", "ok"}}, 1, {-1, 1}},
        {"A, B, A", {{"A", "ok"}, {"B", "close"}, {"A", "ok"}}, 3, {1, -1, 1}},
        {"empty text on a fresh handler", {{"", "close"}}, 1, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& object = Engine::GameObject::Create("handler");
        object.AddComponent<MainMenuErrorHandler>();
        const Outcome outcome = Play(c.reports);
        EXPECT_EQ(outcome.popups, c.popups);
        EXPECT_EQ(outcome.answers, c.answers);
        rt->Destroy(object);
        rt.Step();
    }
}

TEST_F(ErrorHandlers, TheLoginHandlerForgetsItsTextWhenThePopupCloses) {
    struct Case {
        const char* name;
        std::vector<Report> reports;
        int popups;
        std::vector<int> answers;
    };
    const std::vector<Case> cases = {
        {"A closed, A", {{"A", "close"}, {"A", "ok"}}, 2, {-1, 1}},
        {"A open, A", {{"A", "open"}, {"A", "ok"}}, 1, {-99, Login::LoginMenuErrorHandler::kAnswerWhileShown}},
        {"A, B", {{"A", "ok"}, {"B", "ok"}}, 2, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& object = Engine::GameObject::Create("handler");
        auto& handler = object.AddComponent<Login::LoginMenuErrorHandler>();
        const Outcome outcome = Play(c.reports);
        EXPECT_EQ(outcome.popups, c.popups);
        EXPECT_EQ(outcome.answers, c.answers);
        while (manager->PopupCount() > 0) MenuManager::Pop("error", true);
        EXPECT_EQ(handler.LastErrorMessage(), std::string());
        rt->Destroy(object);
        rt.Step();
    }
}

TEST_F(ErrorHandlers, TheMainMenuForgettingStepGoesBackToTheSignInSceneOnARejectedCredential) {
    std::vector<std::string> built;
    rt->Scenes().Register("StartScene", [&](Engine::Scene&) { built.push_back("StartScene"); });
    auto& handler = Engine::GameObject::Create("handler").AddComponent<MainMenuErrorHandler>();
    ASSERT_TRUE(Services::Credential::New("token", "budi").Ok());

    Engine::Task<int> first = ErrorHandler::Handle("Service Error\nsomething else");
    rt.Step();
    Engine::Task<void> forget = handler.ClearLast(first);
    MenuManager::Pop("error", true);
    rt.Step();
    EXPECT_TRUE(forget.IsCompleted());
    EXPECT_EQ(handler.LastErrorMessage(), std::string());
    EXPECT_NE(Services::Credential::Current(), nullptr);

    Engine::Task<int> rejected = ErrorHandler::Handle("Service Error\nInvalid Credential");
    rt.Step();
    Engine::Task<void> back = handler.ClearLast(rejected);
    MenuManager::Pop("error", true);
    rt.Frames(5);
    EXPECT_EQ(Services::Credential::Current(), nullptr);
    EXPECT_EQ(built, std::vector<std::string>{"StartScene"});
}

}  // namespace
}  // namespace Zorvik::Menu
