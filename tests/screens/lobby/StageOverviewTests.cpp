// The stage overview in both modes against the real backend: its leaderboard, stepping, the
// model shown, play, and the competition panel with its chances.
#include <algorithm>
#include <string>

#include "driving/scene/LoadingManager.h"
#include "localdata/GameMode.h"
#include "screens/lobby/CompetitionController.h"
#include "screens/lobby/LeaderboardController.h"
#include "screens/lobby/StageOverviewController.h"
#include "screens/lobby/StageSelectController.h"
#include "tests/screens/lobby/LobbyFixture.h"

namespace LobbyTests {
namespace {

using Quillfen::Menu::MenuManager;
using Zorvik::Menu::CompetitionController;
using Zorvik::Menu::LeaderboardController;
using Zorvik::Menu::StageOverviewController;

class Overview : public LobbyTest {
protected:
    StageOverviewController* Screen() { return FindComponent<StageOverviewController>(); }
    LeaderboardController& Board() { return *Screen()->leaderboard; }
    bool Loaded() {
        auto* screen = Screen();
        return screen && screen->TakesInput() && !screen->leaderboard->IsLoading() && !screen->leaderboard->IsPlayed();
    }
    // From the home screen through stage select to a stage's overview.
    void OpenQuick(int stage) {
        OpenLobby();
        Tap("QuickRace");
        auto* select = FindComponent<Zorvik::Menu::StageSelectController>();
        ASSERT_TRUE(Until([&] {
            select = FindComponent<Zorvik::Menu::StageSelectController>();
            return select && !select->StageSelectItems().empty() && !select->loadingController->IsShown();
        }));
        select->OnButtonPressed(std::to_string(stage));
        ASSERT_TRUE(Until([&] { return Loaded(); }));
        Frames(2);
    }
    void OpenCompetition() {
        OpenLobby();
        Tap("Competition");
        ASSERT_TRUE(Until([&] {
            auto* screen = Screen();
            return screen && screen->TakesInput() && screen->competition->gameObject().ActiveSelf() &&
                   !screen->competition->IsLoading() && !screen->leaderboard->IsLoading();
        }));
        Frames(3);
    }
    // Players with one record each on a track (each signs in as a new player).
    void Players(const std::string& prefix, int track, int count) {
        for (int i = 0; i < count; ++i) {
            SignIn(prefix + std::to_string(i));
            PostRecord(track, "00:" + std::to_string(30 + i) + ".250", 100 + i);
        }
    }
};

TEST_F(Overview, TheLeaderboardListsTheBackendsRecordsAndRowsAreReusedWhileStepping) {
    // Other tests of this program may have posted here too: the lists are counted on the server.
    Players("board-a", 401, 5);
    Players("board-b", 402, 12);
    Players("board-c", 403, 3);
    SignIn("board-me");
    auto count = [&](int track) {
        auto list = Await(Zorvik::SessionData::GetAllUserRecordOnTrack(track));
        return list && list->userRecordOnTrackItems ? static_cast<int>(list->userRecordOnTrackItems->size()) : -1;
    };
    const int n401 = count(401), n402 = count(402), n403 = count(403);
    const auto top = Await(Zorvik::SessionData::GetAllUserRecordOnTrack(401))->userRecordOnTrackItems->front();
    ASSERT_GE(n401, 5);
    ASSERT_GT(n402, n401);
    ASSERT_LT(n403, n401);
    // The player's own walk decides nothing about what the overview lists.
    OpenQuick(401);
    StageOverviewController& screen = *Screen();
    EXPECT_EQ(screen.StageNow(), "401");
    EXPECT_EQ(Board().VisibleRows(), n401);
    ASSERT_EQ(static_cast<int>(Board().Items().size()), n401);
    const auto& first = *Board().Items()[0];
    EXPECT_EQ(first.text_Rank->GetText(), "1");
    EXPECT_EQ(first.text_TimeData->GetText(), *top.final_points);  // as the server sent it
    EXPECT_EQ(first.text_TrackName->GetText(), "Semarang Easy");
    EXPECT_EQ(first.text_DriftScore->GetText(), std::to_string(top.driftScore));
    EXPECT_EQ(first.text_UserName->GetText(), top.username.value_or(""));
    EXPECT_EQ(first.image_Background->GetSprite(), first.bg_1);
    EXPECT_EQ(Board().Items()[1]->image_Background->GetSprite(), Board().Items()[1]->bg_2);
    const Zorvik::Menu::LeaderboardListItem* fifth = Board().Items()[4].Get();
    ASSERT_NE(fifth, nullptr);

    Tap(screen.nextStageBtn->gameObject());
    ASSERT_TRUE(Until([&] { return Loaded(); }));
    EXPECT_EQ(Board().VisibleRows(), n402);
    ASSERT_EQ(static_cast<int>(Board().Items().size()), n402);
    EXPECT_EQ(Board().Items()[4].Get(), fifth);  // new rows for the longer list, the first ones reused

    Tap(screen.nextStageBtn->gameObject());
    ASSERT_TRUE(Until([&] { return Loaded(); }));
    EXPECT_EQ(Board().VisibleRows(), n403);  // no row of the former stage stays
    EXPECT_EQ(static_cast<int>(Board().Items().size()), n402);

    // The name, the label and the id travel together.
    EXPECT_EQ(rt->Prefs().GetInt("LevelNow"), 403);
    EXPECT_EQ(rt->Prefs().GetString("LevelNameNow"), "Semarang Hard");
    EXPECT_EQ(screen.stageName->GetText(), "Semarang Hard");
    ASSERT_NE(screen.StageOverview(), nullptr);
    EXPECT_EQ(screen.StageOverview()->Name(), "StageOverview403");
}

TEST_F(Overview, ArrowsAtTheEndsAndTheirTouchesWaitForTheList) {
    SignIn("arrows");
    OpenQuick(1);
    StageOverviewController& screen = *Screen();
    EXPECT_FALSE(screen.prevStageBtn->gameObject().ActiveSelf());
    EXPECT_TRUE(screen.nextStageBtn->gameObject().ActiveSelf());
    EXPECT_TRUE(screen.nextStageBtn->Active());
    // Shown again at 603 after being left at 1: the reverse.
    MenuManager::Show("stageoverview", {Zorvik::GameMode::Quick, std::string("603")});
    EXPECT_FALSE(screen.nextStageBtn->Active());  // while the list loads
    ASSERT_TRUE(Until([&] { return Loaded(); }));
    Frames(2);
    EXPECT_TRUE(screen.prevStageBtn->gameObject().ActiveSelf());
    EXPECT_FALSE(screen.nextStageBtn->gameObject().ActiveSelf());
    EXPECT_TRUE(screen.prevStageBtn->Active());
}

TEST_F(Overview, PlayIsOpenOnlyOnStagesTheRulesOpenedAndLoadsTheDrivingSceneOnce) {
    SignIn("quick-play");
    OpenQuick(1);
    StageOverviewController& screen = *Screen();
    EXPECT_TRUE(screen.playButton->Active());
    Tap(screen.nextStageBtn->gameObject());  // stage 2 is still locked
    ASSERT_TRUE(Until([&] { return Loaded(); }));
    EXPECT_FALSE(screen.playButton->Active());
    Tap(screen.prevStageBtn->gameObject());
    ASSERT_TRUE(Until([&] { return Loaded(); }));
    Frames(2);
    EXPECT_TRUE(screen.playButton->Active());

    Engine::GameObject& play = screen.playButton->gameObject();
    Tap(play);
    EXPECT_FALSE(screen.playButton->Active());
    Tap(play);
    Zorvik::LoadingManager* loading = Zorvik::LoadingManager::Instance();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(Until([&] { return !loading->IsLoading(); }));
    const auto& scenes = loading->ActiveScenes();
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Game"), 1);
    EXPECT_EQ(rt->Prefs().GetInt("GameModeNow"), 0);
}

TEST_F(Overview, TheCompetitionLobbyOpensOnTheActivePeriodWithTheChancesAndPlaySpendsOne) {
    SignIn("comp-play");
    OpenCompetition();
    StageOverviewController& screen = *Screen();
    CompetitionController& panel = *screen.competition;
    EXPECT_EQ(rt->Prefs().GetInt("GameModeNow"), 1);
    ASSERT_FALSE(panel.TrackPeriodItems().empty());
    EXPECT_GE(panel.ActiveTrackPeriodPageIdx(), 0);
    EXPECT_EQ(panel.ShowingPageIdx(), panel.ActiveTrackPeriodPageIdx());
    EXPECT_FALSE(panel.pastCompetitionInfoObj->ActiveSelf());
    EXPECT_FALSE(panel.futureCompetitionInfoObj->ActiveSelf());
    EXPECT_GT(rt->Prefs().GetInt("CompetitionNow"), 0);
    const int activeTrack = panel.TrackPeriodItems()[static_cast<std::size_t>(panel.ShowingPageIdx())].track_id;
    EXPECT_EQ(rt->Prefs().GetInt("CompetitionLevelNow"), activeTrack);
    EXPECT_EQ(screen.stageName->GetText(), rt->Prefs().GetString("LevelNameNow"));
    EXPECT_EQ(screen.chanceText->GetText(), "Kesempatan Tersisa : 3");
    EXPECT_TRUE(screen.chanceText->gameObject().ActiveSelf());
    EXPECT_TRUE(screen.IsUserEligible());
    EXPECT_TRUE(screen.playButton->Active());
    ASSERT_NE(screen.StageOverview(), nullptr);
    EXPECT_EQ(screen.StageOverview()->Name(), "StageOverview" + std::to_string(activeTrack));

    // A page after the active one: the future marker, no play, and its track stored.
    if (panel.ShowingPageIdx() + 1 < static_cast<int>(panel.TrackPeriodItems().size())) {
        Tap(panel.nextButton->gameObject());
        Frames(2);
        EXPECT_TRUE(panel.futureCompetitionInfoObj->ActiveSelf());
        EXPECT_FALSE(screen.playButton->Active());
        const int shown = panel.TrackPeriodItems()[static_cast<std::size_t>(panel.ShowingPageIdx())].track_id;
        EXPECT_EQ(rt->Prefs().GetInt("CompetitionLevelNow"), shown);
        Tap(panel.PrevButton->gameObject());
        ASSERT_TRUE(Until([&] { return !Board().IsLoading(); }));
        Frames(2);
    }
    EXPECT_EQ(panel.ShowingPageIdx(), panel.ActiveTrackPeriodPageIdx());
    EXPECT_TRUE(screen.playButton->Active());

    // Play spends exactly one chance, even pressed twice, and loads the driving scene.
    Engine::GameObject& play = screen.playButton->gameObject();
    Tap(play);
    Tap(play);
    Zorvik::LoadingManager* loading = Zorvik::LoadingManager::Instance();
    ASSERT_TRUE(Until([&] { return loading && !loading->ActiveScenes().empty() && !loading->IsLoading(); }));
    auto chance = Await(Zorvik::SessionData::GetChance());
    ASSERT_TRUE(chance.has_value());
    EXPECT_EQ(chance->chance, 2);
    EXPECT_EQ(std::count(loading->ActiveScenes().begin(), loading->ActiveScenes().end(), "Game"), 1);
}

TEST_F(Overview, APlayerWithoutChancesCannotPlayAndARefusedSpendReopensPlay) {
    SignIn("comp-refused");
    // Two of three chances spent beforehand: still eligible when the lobby opens.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Await(Zorvik::SessionData::UseChance()).has_value());
    OpenCompetition();
    StageOverviewController& screen = *Screen();
    EXPECT_EQ(screen.chanceText->GetText(), "Kesempatan Tersisa : 1");
    ASSERT_TRUE(screen.playButton->Active());
    // The last one goes elsewhere meanwhile: the server refuses, play opens again, no scene loads.
    (void)Await(Zorvik::SessionData::UseChance());
    Tap(screen.playButton->gameObject());
    ASSERT_TRUE(Until([&] { return screen.playButton->Active(); }));
    Zorvik::LoadingManager* loading = Zorvik::LoadingManager::Instance();
    EXPECT_TRUE(!loading || loading->ActiveScenes().empty());

    // Shown again without chances: not eligible, play stays off on the active page.
    MenuManager::Show("stageoverview", {Zorvik::GameMode::Competition});
    ASSERT_TRUE(Until([&] { return !screen.competition->IsLoading() && screen.competition->ShowingPageIdx() >= 0; }));
    Frames(5);
    EXPECT_FALSE(screen.IsUserEligible());
    EXPECT_EQ(screen.competition->ShowingPageIdx(), screen.competition->ActiveTrackPeriodPageIdx());
    EXPECT_FALSE(screen.playButton->Active());
}

}  // namespace
}  // namespace LobbyTests
