// The lobby as a player goes through it, by taps and a swipe: home, quick race, the second city,
// a stage's overview with the backend's leaderboard, play; and the competition lobby.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "driving/scene/LoadingManager.h"
#include "engine/input/InputSystem.h"
#include "screens/lobby/CompetitionController.h"
#include "screens/lobby/HeaderController.h"
#include "screens/lobby/HorizontalScrollSnapNew.h"
#include "screens/lobby/LobbyMenuManager.h"
#include "screens/lobby/StageOverviewController.h"
#include "screens/lobby/StageSelectController.h"
#include "tests/screens/lobby/LobbyFixture.h"

namespace LobbyTests {
namespace {

using Quillfen::Menu::MenuManager;
using Zorvik::Menu::StageOverviewController;
using Zorvik::Menu::StageSelectController;

// Walks whole paths through the lobby by input alone and checks what reaches the player, the
// preferences and the backend. Players sign in, and post their records, before the lobby opens, so
// the screens load data that is already there. Screens fill from the backend over several frames,
// so each step waits with Until for its screen to accept input and finish loading before the next
// tap. Quick race and competition share one StageOverviewController, and the last test guards
// against text carried over from one to the other.
class PlayThrough : public LobbyTest {};

TEST_F(PlayThrough, FromTheHomeScreenThroughTheSecondCityToADrive) {
    // Another player's time on Bandung Easy, and this player's records that open Bandung.
    SignIn("through-other");
    // A record belongs to whoever is signed in at that moment, so this one must be posted before
    // the second SignIn.
    PostRecord(101, "00:27.500", 640);
    SignIn("through-me");
    PostRecord(1, "00:20.000", 0);
    PostRecord(2, "00:20.000", 1800);
    // 3200 points are exactly the minimum that the hint for stage 3 names, so a record right at
    // the limit has to open stage 101.
    PostRecord(3, "00:20.000", 3200);
    OpenLobby();
    Tap("QuickRace");
    auto* select = FindComponent<StageSelectController>();
    // The component is looked up again on each round, as it may not be found at first. Input, the
    // item list and the loading sign must all be settled before the swipe.
    ASSERT_TRUE(Until([&] {
        select = FindComponent<StageSelectController>();
        return select && select->TakesInput() && !select->StageSelectItems().empty() &&
               !select->loadingController->IsShown();
    }));
    EXPECT_TRUE(select->IsStageOpen(101));

    // A swipe to the left turns to Bandung.
    const Engine::UI::Rect view = Engine::UI::RectTransform::Of(select->scrollRect->gameObject()).ScreenRect();
    // 20 units inside the view's edge, so that the whole swipe runs within the scroll view.
    const float y = view.y + view.height - 20.0f;
    auto& events = Engine::UI::EventSystem::Current();
    const int finger = Engine::UI::EventSystem::kMouseId;
    events.InjectPointer(finger, Engine::UI::PointerPhase::Down, {1220.0f, y});
    Frame();
    // Five moves, from 1170 down to 970, make 250 units with the start at 1220. At 1/60 s for each
    // move this is a quick flick.
    for (float x = 1170.0f; x >= 970.0f; x -= 50.0f) {
        events.InjectPointer(finger, Engine::UI::PointerPhase::Move, {x, y});
        Frame(1.0f / 60.0f);
    }
    events.InjectPointer(finger, Engine::UI::PointerPhase::Up, {970.0f, y});
    auto* pages = select->scrollRect->gameObject().GetComponent<Zorvik::Menu::HorizontalScrollSnapNew>();
    // Pages count from 0, so 1 is the second city. The wait for the end of the movement matters
    // because Tap takes the centre of Stage101 where it stands at that moment.
    ASSERT_TRUE(Until([&] { return pages->CurrentPage() == 1 && !pages->IsMoving(); }));
    EXPECT_EQ(select->cityText->GetText(), "BANDUNG");
    Tap("Stage101");
    ASSERT_EQ(MenuManager::Instance()->CurrentPath(), "stageoverview");
    auto* overview = FindComponent<StageOverviewController>();
    ASSERT_TRUE(Until([&] {
        return overview->TakesInput() && !overview->leaderboard->IsLoading() && !overview->leaderboard->IsPlayed();
    }));
    EXPECT_EQ(overview->stageName->GetText(), "Bandung Easy");
    // Only the other player has a time on track 101; this player's records are on tracks 1 to 3.
    // The backend serves the whole test program, so a test that posts to track 101 would add a row
    // here.
    ASSERT_EQ(overview->leaderboard->VisibleRows(), 1);
    EXPECT_EQ(overview->leaderboard->Items()[0]->text_TimeData->GetText(), "00:27.500");
    EXPECT_EQ(overview->leaderboard->Items()[0]->text_DriftScore->GetText(), "640");
    EXPECT_NE(overview->StageOverview(), nullptr);

    Frames(20);
    Tap(overview->playButton->gameObject());
    Zorvik::LoadingManager* loading = Zorvik::LoadingManager::Instance();
    // The list of active scenes is checked too, because IsLoading is also false before a load has
    // begun.
    ASSERT_TRUE(Until([&] { return loading && !loading->ActiveScenes().empty() && !loading->IsLoading(); }));
    EXPECT_EQ(loading->ActiveScenes().back(), "Game");
    // The chosen stage and the mode are handed to the drive through the preferences: mode 0 for a
    // quick race, 1 for the competition.
    EXPECT_EQ(rt->Prefs().GetInt("LevelNow"), 101);
    EXPECT_EQ(rt->Prefs().GetInt("GameModeNow"), 0);
}

TEST_F(PlayThrough, TheCompetitionLobbyShowsThePeriodAndTheChancesAndPlaySpendsOne) {
    SignIn("through-competition");
    OpenLobby();
    Tap("Competition");
    auto* overview = FindComponent<StageOverviewController>();
    ASSERT_TRUE(Until([&] {
        overview = FindComponent<StageOverviewController>();
        return overview && overview->TakesInput() && overview->competition->gameObject().ActiveSelf() &&
               !overview->competition->IsLoading() && overview->playButton->Active();
    }));
    auto& header = *FindComponent<Zorvik::Menu::HeaderController>();
    EXPECT_EQ(header.subMenuTitle->GetText(), "Lobby Kompetisi");
    EXPECT_EQ(overview->chanceText->GetText(), "Kesempatan Tersisa : 3");
    EXPECT_FALSE(overview->stageName->GetText().empty());
    Tap(overview->playButton->gameObject());
    Zorvik::LoadingManager* loading = Zorvik::LoadingManager::Instance();
    ASSERT_TRUE(Until([&] { return loading && !loading->ActiveScenes().empty() && !loading->IsLoading(); }));
    EXPECT_EQ(loading->ActiveScenes().back(), "Game");
    EXPECT_EQ(rt->Prefs().GetInt("GameModeNow"), 1);
    // Asked again through SessionData instead of read from the label: of the 3 chances shown
    // before, play has used one.
    EXPECT_EQ(Await(Zorvik::SessionData::GetChance())->chance, 2);
}

TEST_F(PlayThrough, TestAidsAnswerInDeveloperMode) {
    SignIn("through-developer");
    // An empty file is enough. The temporary stream closes at the end of this statement, so the
    // file exists before the scene loads.
    std::ofstream(rt.DataFolder() / "ZORVIK_DEVELOPER") << "";
    OpenLobby();
    auto* manager = dynamic_cast<Zorvik::Menu::LobbyMenuManager*>(MenuManager::Instance());
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->UnlockAllStage());
    EXPECT_TRUE(manager->ShowPopup());
    Frames(2);
    EXPECT_EQ(MenuManager::Instance()->PopupCount(), 1u);
}

}  // namespace
}  // namespace LobbyTests

namespace LobbyTests {
namespace {

// From a quick stage's overview back home and into the competition: the quick stage's name is
// gone at once, and the competition's track is named once its period arrives.
TEST_F(PlayThrough, TheCompetitionLobbyNeverShowsTheQuickStageShownBefore) {
    SignIn("through-names");
    OpenLobby();
    Tap("QuickRace");
    auto* select = FindComponent<StageSelectController>();
    ASSERT_TRUE(Until([&] {
        select = FindComponent<StageSelectController>();
        return select && select->TakesInput() && !select->loadingController->IsShown();
    }));
    Tap("Stage1");
    auto* overview = FindComponent<StageOverviewController>();
    // Waiting for the name proves that the text denied further down was really on show.
    ASSERT_TRUE(Until([&] { return overview->TakesInput() && overview->stageName->GetText() == "Jakarta Easy"; }));
    // Each press goes back one menu until the path is empty. The limit of three ends the loop if
    // back stops working, and the check after it then fails.
    for (int i = 0; i < 3 && MenuManager::Instance()->CurrentPath() != ""; ++i) {
        rt->Module<Engine::InputSystem>().QueueKeyDown(Engine::KeyCode::Escape);
        Frame();
        rt->Module<Engine::InputSystem>().QueueKeyUp(Engine::KeyCode::Escape);
        Frames(20);
    }
    ASSERT_EQ(MenuManager::Instance()->CurrentPath(), "");
    Tap("Competition");
    // Only the two frames of Tap have passed, with no wait for the competition's data.
    EXPECT_NE(overview->stageName->GetText(), "Jakarta Easy");
    ASSERT_TRUE(Until([&] { return !overview->competition->IsLoading() && overview->playButton->Active(); }));
    EXPECT_FALSE(overview->stageName->GetText().empty());
    EXPECT_NE(overview->stageName->GetText(), "Jakarta Easy");
}

}  // namespace
}  // namespace LobbyTests
