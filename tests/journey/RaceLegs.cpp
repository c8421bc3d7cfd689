/*
 * Plays the races: a quick run and a competition run in the first life, then the kept progress and
 * a run on the second stage in the next. A driving leg goes through menus to a stage's overview,
 * presses MAIN, lets RunWatch drive to the result and compares it with the backend's tables. Run
 * times go into the notes, where the profile and progress legs find them. The expected counts are
 * exact, so the legs depend on a fresh database and on the order in which the journey plays them.
 */
#include <gtest/gtest.h>

#include "app/CoursePilot.h"
#include "driving/input/DPadController.h"
#include "driving/input/InputManager.h"
#include "driving/scene/SceneList.h"
#include "engine/core/Find.h"
#include "engine/ui/Text.h"
#include "screens/game/MainUIManager.h"
#include "screens/lobby/CompetitionController.h"
#include "screens/lobby/LeaderboardController.h"
#include "screens/lobby/LeaderboardListItem.h"
#include "screens/lobby/StageOverviewController.h"
#include "screens/lobby/StageSelectController.h"
#include "tests/journey/JourneyLegs.h"
#include "tests/journey/RunWatch.h"

namespace Zorvik::Journey {
namespace {

using Menu::StageOverviewController;

// Both the label awaited on the stage's overview and the name expected on the result screen.
constexpr const char* kFirstStage = "Jakarta Easy";

// The rows the overview's leaderboard shows once it loaded: player, time.
std::vector<std::pair<std::string, std::string>> LeaderboardRows(JourneyGame& game) {
    std::vector<std::pair<std::string, std::string>> rows;
    auto* overview = Engine::FindObjectOfType<StageOverviewController>();
    if (!game.Until(
            [&] {
                // Fetched again on each pass, since the controller may appear only after some
                // frames; the one that ended the wait is read below.
                overview = Engine::FindObjectOfType<StageOverviewController>();
                return overview && overview->leaderboard && !overview->leaderboard->IsLoading();
            },
            "the overview's leaderboard")) {
        // An empty result can also mean that the wait failed, but then a failed check is already
        // recorded.
        return rows;
    }
    for (const auto& item : overview->leaderboard->Items()) {
        // The list can hold empty places and items that are not shown; neither is a row the player
        // sees.
        if (!item || !item->gameObject().ActiveInHierarchy()) continue;
        rows.emplace_back(JourneyGame::Plain(item->text_UserName->GetText()),
                          JourneyGame::Plain(item->text_TimeData->GetText()));
    }
    return rows;
}

// From the home screen: the quick race's first city, its easy stage's overview.
void OpenTheFirstStage(Trip& trip) {
    JourneyGame& game = trip.game;
    // Works from the home screen only, because this button is looked for there; callers standing
    // on another page have to go home first.
    ASSERT_TRUE(game.Press("ZORVIK"));
    ASSERT_TRUE(game.UntilMenu("stageselect"));
    ASSERT_TRUE(game.Until([&] { return game.Shows("JAKARTA"); }, "the first city's page"));
    EXPECT_TRUE(game.Shows("Pilih Track"));
    ASSERT_TRUE(game.PressNamed("Stage1"));
    ASSERT_TRUE(game.UntilMenu("stageoverview"));
    EXPECT_TRUE(game.Shows("Lobby Zorvik"));
    EXPECT_TRUE(game.Until([&] { return game.Shows(kFirstStage); }, "the stage's name on its overview"));
    EXPECT_TRUE(game.Shows("PAPAN PERINGKAT"));
}

}  // namespace

void QuickRace(Trip& trip) {
    JourneyGame& game = trip.game;
    OpenTheFirstStage(trip);
    if (::testing::Test::HasFatalFailure()) return;
    // Has to be read before the run: it shows that the single row found at the end comes from this
    // race.
    EXPECT_TRUE(LeaderboardRows(game).empty()) << "nobody drove the stage yet";

    RunWatch::SeatPilot(game);
    ASSERT_TRUE(game.Press("MAIN"));
    const ResultSeen first = RunWatch::DriveToTheResult(game, kFirstStage);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(first.stage, kFirstStage);
    EXPECT_FALSE(first.yourTime.empty());
    trip.notes.Set("quick.time", first.yourTime);

    // The post reached the backend before the next button opened.
    EXPECT_EQ(trip.backend.Value("SELECT COUNT(*) FROM race_records WHERE track_id = 1"), "1");
    EXPECT_NE(trip.backend.Value("SELECT playtime_ms FROM players"), "0") << "the run's time was added to play time";

    ASSERT_TRUE(game.Press("Lanjut"));
    ASSERT_TRUE(game.UntilMenu("postresult"));
    for (const char* choice : {"Pilih Trek", "Ulangi", "Pengaturan", "Kembali ke Lobi"}) {
        EXPECT_NE(game.ButtonLabelled(choice), nullptr) << "the post-result screen offers " << choice;
    }

    // Restart: the same stage from its start lights; then the lobby from the pause menu.
    ASSERT_TRUE(game.Press("Ulangi"));
    // An empty path only says that no menu is open over the race. The clock checks below show that
    // the run really began again.
    ASSERT_TRUE(game.Until([&] { return game.MenuPath() == ""; }, "the run restarted"));
    // The run starts over: the clock back at nought, then counting again as the pilot drives.
    auto clock = [] {
        // Before the display exists the clock is an empty string, which passes neither check: it
        // differs from "00000" and sorts before "00200".
        const auto* hud = Menu::Game::MainUIManager::Instance();
        return hud && hud->timeTxt ? RunWatch::Digits(JourneyGame::Plain(hud->timeTxt->GetText())) : std::string();
    };
    EXPECT_TRUE(game.Until([&] { return clock() == "00000"; }, "the clock back at nought"));
    // Compared as text, which orders like numbers while both have five digits: "00215" passes,
    // "00150" does not.
    EXPECT_TRUE(game.Until([&] { return clock() > "00200"; }, "the clock of the restarted run counting"));
    ASSERT_TRUE(game.PressNamed("PauseButton"));
    ASSERT_TRUE(game.UntilMenu("pause"));
    EXPECT_TRUE(game.Shows("PERMAINAN DIJEDA"));
    ASSERT_TRUE(game.Press("Kembali ke Lobi"));
    ASSERT_TRUE(game.Until([&] { return game.SceneName() == SceneList::MainMenu; }, "the lobby again"));

    // The stage's leaderboard now lists the run (under the name the player registers with later:
    // an unregistered player has none on the server).
    ASSERT_TRUE(game.Until([&] { return game.MenuPath() == "" || game.MenuPath() == "stageselect"; },
                           "the lobby's home or stage select"));
    // An empty path is the lobby's home, from where the whole way to the stage is walked again;
    // from stage select just the card is left to press. UntilMenu is called although the path
    // already matches, for the second of frames in which the screen settles.
    if (game.MenuPath() == "") {
        ASSERT_TRUE(game.UntilMenu(""));
        OpenTheFirstStage(trip);
    } else {
        ASSERT_TRUE(game.UntilMenu("stageselect"));
        ASSERT_TRUE(game.PressNamed("Stage1"));
        ASSERT_TRUE(game.UntilMenu("stageoverview"));
    }
    if (::testing::Test::HasFatalFailure()) return;
    const auto rows = LeaderboardRows(game);
    // One row, although the stage was started twice: the restarted run was left from the pause
    // menu and never reached a result.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, "");
    EXPECT_EQ(RunWatch::Digits(rows[0].second), RunWatch::Digits(first.yourTime)) << rows[0].second;
}

}  // namespace Zorvik::Journey

namespace Zorvik::Journey {

void BackToHome(Trip& trip) {
    JourneyGame& game = trip.game;
    // Presses Escape at most four times, 42 frames apart so that a closing menu can finish, and
    // stops as soon as the path is empty. At home already, it presses nothing.
    for (int i = 0; i < 4 && game.MenuPath() != ""; ++i) {
        game.Key(Engine::KeyCode::Escape);
        game.Seconds(0.7f);
    }
    ASSERT_TRUE(game.UntilMenu(""));
    // The path is empty during a race as well, so a button of the home screen has to be there too.
    ASSERT_NE(game.ButtonLabelled("KOMPETISI"), nullptr);
}

// The pilot is not seated here: the quick race did that earlier in the same life.
void CompetitionRace(Trip& trip) {
    JourneyGame& game = trip.game;
    BackToHome(trip);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(game.Press("KOMPETISI"));
    ASSERT_TRUE(game.UntilMenu("stageoverview"));
    EXPECT_TRUE(game.Shows("Lobby Kompetisi"));
    // Awaited rather than checked at once, as the number may show later than the page. It is the
    // starting point for the 2 expected in the backend after the run.
    ASSERT_TRUE(game.Until([&] { return game.Shows("Kesempatan Tersisa : 3"); }, "the chances left"));
    auto* overview = Engine::FindObjectOfType<StageOverviewController>();
    ASSERT_NE(overview, nullptr);
    // The page shows before the competition is loaded, so the track's name is read only after
    // loading has ended and the play button is on.
    ASSERT_TRUE(game.Until([&] { return !overview->competition->IsLoading() && overview->playButton->Active(); },
                           "the competition's period"));
    // Which track the competition uses is not fixed here, so its name is taken from the screen and
    // then expected on the result.
    const std::string track = JourneyGame::Plain(overview->stageName->GetText());
    EXPECT_FALSE(track.empty()) << "the competition's track is named";

    ASSERT_TRUE(game.Press("MAIN"));
    const ResultSeen result = RunWatch::DriveToTheResult(game, track);
    if (::testing::Test::HasFatalFailure()) return;
    trip.notes.Set("competition.time", result.yourTime);
    trip.notes.Set("competition.track", track);
    EXPECT_EQ(trip.backend.Value("SELECT chance FROM chances"), "2") << "the run spent a chance";
    EXPECT_EQ(trip.backend.Value("SELECT COUNT(*) FROM competition_records"), "1") << "the run was posted";

    ASSERT_TRUE(game.Press("Lanjut"));
    ASSERT_TRUE(game.UntilMenu("postresult"));
    ASSERT_TRUE(game.Press("Kembali ke Lobi"));
    // Ends in the lobby on whichever page it opens; the leg that follows goes home by itself.
    ASSERT_TRUE(game.Until([&] { return game.SceneName() == SceneList::MainMenu; }, "the lobby after the competition"));
}

}  // namespace Zorvik::Journey

namespace Zorvik::Journey {
namespace {

// Whether the stage card on stage select wears its lock ("TERKUNCI" on it).
bool Locked(JourneyGame& game, const std::string& card) {
    Engine::GameObject* stage = game.Named(card);
    // A card that is not there yet counts as locked, so waiting for a stage to open also waits for
    // its card.
    if (!stage) return true;
    for (const Engine::UI::Text* text : stage->GetComponentsInChildren<Engine::UI::Text>()) {
        if (JourneyGame::Plain(text->GetText()) == "TERKUNCI") return true;
    }
    return false;
}

}  // namespace

void ProgressKept(Trip& trip) {
    JourneyGame& game = trip.game;
    ASSERT_TRUE(game.Press("ZORVIK"));
    ASSERT_TRUE(game.UntilMenu("stageselect"));
    // The records arrive from the server; until then only the first stage is open.
    EXPECT_TRUE(game.Until([&] { return !Locked(game, "Stage2"); }, "the second stage opened by the first run"));
    EXPECT_FALSE(Locked(game, "Stage1"));
    // Checked after the second stage has opened, when the records have arrived, so this lock is no
    // longer the one shown while loading.
    EXPECT_TRUE(Locked(game, "Stage3")) << "the medium stage's points are not driven yet";
    ASSERT_TRUE(game.PressNamed("Stage1"));
    ASSERT_TRUE(game.UntilMenu("stageoverview"));
    // Registered since: the run now stands under the player's name.
    const auto rows = LeaderboardRows(game);
    // Registering gave the run a name and must not have added or removed a row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, trip.place.player);
    EXPECT_EQ(RunWatch::Digits(rows[0].second), RunWatch::Digits(trip.notes.Get("quick.time")));
    // The garage leg that follows looks for its button on the home screen.
    BackToHome(trip);
}

void DriveTheOpenedStage(Trip& trip) {
    JourneyGame& game = trip.game;
    ASSERT_TRUE(game.Press("ZORVIK"));
    ASSERT_TRUE(game.UntilMenu("stageselect"));
    // The page starts with the stage locked until the records arrive, so the card must not be
    // pressed before this wait ends.
    ASSERT_TRUE(game.Until([&] { return !Locked(game, "Stage2"); }, "the second stage open"));
    ASSERT_TRUE(game.PressNamed("Stage2"));
    ASSERT_TRUE(game.UntilMenu("stageoverview"));
    EXPECT_TRUE(game.Until([&] { return game.Shows("Jakarta Medium"); }, "the second stage's overview"));
    // Needed again because this life is a new process and keeps nothing of the pilot seated in the
    // first.
    RunWatch::SeatPilot(game);
    ASSERT_TRUE(game.Press("MAIN"));
    // The scheme chosen in the settings drives: the pilot's fingers on the pad.
    const ResultSeen result = RunWatch::DriveToTheResult(game, "Jakarta Medium");
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_FALSE(result.yourTime.empty());
    const auto* input = Input::InputManager::Instance();
    // A missing controller and one of another scheme both make the cast null, so either fails the
    // check.
    EXPECT_TRUE(input && dynamic_cast<const Input::DPadController*>(input->Controller())) << "the d-pad drove";
    const auto* pilot = Engine::FindObjectOfType<App::CoursePilot>();
    // Touches alone would not rule out that keys helped to drive, hence the second count has to be
    // nought.
    EXPECT_TRUE(pilot && pilot->TouchesMade() > 0 && pilot->KeysPressed() == 0) << "the pad's buttons were pressed";
    // The car chosen in the garage drove it.
    EXPECT_EQ(trip.backend.Value("SELECT car_id FROM race_records WHERE track_id = 2"), "1");
}

}  // namespace Zorvik::Journey
