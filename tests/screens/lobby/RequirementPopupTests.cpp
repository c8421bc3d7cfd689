// The popup "stagerequirement" in the real lobby: which rows a difficulty shows, the point value,
// the answers, and the back key that cannot close it.
#include <string>

#include "engine/input/InputSystem.h"
#include "localdata/GameMode.h"
#include "screens/lobby/StageRequirementPopup.h"
#include "tests/screens/lobby/LobbyFixture.h"

namespace LobbyTests {
namespace {

using Quillfen::Menu::MenuManager;
using Zorvik::Menu::StageRequirementPopup;

// Opens the requirement popup over the real lobby and follows its answer back to the caller. Show
// hands out two things: the popup, for reading its rows and tapping its buttons, and the task that
// completes when a button is tapped. A test must finish one popup before it opens the next,
// because Show takes whichever popup is on top.
class RequirementPopup : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        SignIn("requirement");
        OpenLobby();
    }
    // The task goes out by reference because the return value is the popup, which is null when the
    // top popup is of another type.
    StageRequirementPopup* Show(int difficulty, float points, Engine::Task<int>& answer) {
        answer = MenuManager::ShowPopup<int>(
            "stagerequirement", {101, std::string("00:00:29"), points, difficulty, std::string("Bandung Easy")});
        Frames(20);
        return dynamic_cast<StageRequirementPopup*>(MenuManager::Instance()->TopPopup());
    }
    void PressBack() {
        rt->Module<Engine::InputSystem>().QueueKeyDown(Engine::KeyCode::Escape);
        Frame();
        rt->Module<Engine::InputSystem>().QueueKeyUp(Engine::KeyCode::Escape);
        Frames(2);
    }
};

TEST_F(RequirementPopup, EachDifficultyShowsItsRows) {
    struct Case {
        int difficulty;
        bool time, points;
    };
    // Difficulty 1 asks for a time, 2 for points and 3 for both.
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        Engine::Task<int> answer;
        StageRequirementPopup* popup = Show(c.difficulty, 1800.7f, answer);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->timeTxt->gameObject().ActiveSelf(), c.time) << c.difficulty;
        EXPECT_EQ(popup->timeValueTxt->gameObject().ActiveSelf(), c.time) << c.difficulty;
        EXPECT_EQ(popup->pointTxt->gameObject().ActiveSelf(), c.points) << c.difficulty;
        EXPECT_EQ(popup->pointValueTxt->gameObject().ActiveSelf(), c.points) << c.difficulty;
        EXPECT_EQ(popup->stageTitleTxt->GetText(), "Bandung Easy");
        // The values are filled in even when their row is hidden: at difficulty 2 the time row is
        // off, yet its text is set.
        EXPECT_EQ(popup->timeValueTxt->GetText(), "00:00:29");
        EXPECT_EQ(popup->pointValueTxt->GetText(), "1800");  // rounded down, no decimals
        Tap(popup->continueBtn->gameObject());
        // The answer must be in before the next round opens its popup.
        ASSERT_TRUE(Until([&] { return answer.IsCompleted(); }));
        EXPECT_EQ(answer.Result(), 1);
    }
}

TEST_F(RequirementPopup, BackCannotCloseItAndExitAnswersOneAsContinueDoes) {
    Engine::Task<int> answer;
    StageRequirementPopup* popup = Show(2, 2100.0f, answer);
    ASSERT_NE(popup, nullptr);
    // The open popup switches the back key off for the whole manager, and it must be switched on
    // again once answered, or the player would be stuck in later menus.
    EXPECT_FALSE(MenuManager::Instance()->CanBackEscape());
    PressBack();
    EXPECT_EQ(MenuManager::Instance()->PopupCount(), 1u);
    // An ignored back key must leave the caller waiting, with no answer given.
    EXPECT_FALSE(answer.IsCompleted());
    Tap(popup->exitBtn->gameObject());
    ASSERT_TRUE(Until([&] { return answer.IsCompleted(); }));
    EXPECT_EQ(answer.Result(), 1);
    EXPECT_TRUE(MenuManager::Instance()->CanBackEscape());
    // Back works again: from stage select it returns to the root.
    MenuManager::Show("stageselect");
    Frames(20);
    PressBack();
    EXPECT_TRUE(MenuManager::Instance()->CurrentPath().empty());
}

}  // namespace
}  // namespace LobbyTests
