/*
 * Posts race records for a player, opens stage select and checks which stages the walk through
 * those records leaves open. The table kWalks drives the parameterised test, with times expressed
 * relative to the stage files so that retuning a course does not break a case. The other tests
 * share the fixture and cover a full set of records, a second visit, picking a stage and the
 * requirement hint. Records have to be posted before the screen opens, or be followed by a new
 * visit, because the screen reads them as it opens.
 */
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"
#include "screens/lobby/StageReqPop.h"
#include "screens/lobby/StageSelectController.h"
#include "tests/screens/lobby/LobbyFixture.h"

namespace LobbyTests {
namespace {

using Zorvik::Menu::StageSelectController;

// A record's final time relative to the stage's required time (the stage files change as the
// courses are tuned): kAt is exactly the required time.
constexpr int kAt = 0;

// One race result to post before the screen opens; a case may hold several for the same track.
struct Record {
    int track;
    int offsetMs;  // from the required time (ms)
    // Medium stages are judged by this and not by time: on track 2, 1800 points open stage 3 even
    // 20 s over the required time, while 1799 fail even 8 s under it.
    int points;
};

// The stage file's required time (s), as the backend reads it.
int RequiredSeconds(int stage) {
    // Searches the known ids instead of casting the number to the enum, so a number without a
    // stage never reaches the stage data and falls through to 0.
    for (const auto id : Zorvik::Stage::StageIdUtil::Values()) {
        if (static_cast<int>(id) != stage) continue;
        return Zorvik::Stage::StageData::GetInt(id, Zorvik::Stage::StageParameter::Minute) * 60 +
               Zorvik::Stage::StageData::GetInt(id, Zorvik::Stage::StageParameter::Second);
    }
    return 0;
}

std::string FinalTime(int stage, int offsetMs) {
    // The sum must not be negative, because the remainders below would then print minus signs. For
    // a required time of 45 s and an offset of 1, it is 45001 ms and the text is "00:45.001".
    const int ms = RequiredSeconds(stage) * 1000 + offsetMs;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d.%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
    return text;
}

struct WalkCase {
    // Used both in the player's name and as the test's name suffix, so it must be unique and
    // consist of letters, digits or underscores.
    std::string name;
    std::vector<Record> records;
    // The two sets need not cover every stage; one listed in neither is simply not checked.
    std::set<int> open;    // stages that must take touches
    std::set<int> closed;  // stages that must not
};

// Point targets: 2 opens 3 at 1800, 3 opens 101 at 3200 (and its time).
const std::vector<WalkCase> kWalks = {
    {"NoRecordsOpenOnlyTheFirstStage", {}, {1}, {2, 3, 101}},
    {"EasyOpensAtExactlyItsTime", {{1, kAt, 0}}, {1, 2}, {3}},
    {"EasyOneMillisecondOverStaysClosed", {{1, 1, 0}}, {1}, {2}},
    {"TheBestOfSeveralRecordsCounts", {{1, 9000, 10}, {1, -500, 0}}, {2}, {3}},
    {"MediumOpensAtExactlyItsTarget", {{1, -1000, 0}, {2, 20000, 1800}}, {2, 3}, {101}},
    {"MediumOnePointShortStaysClosed", {{1, -1000, 0}, {2, -8000, 1799}}, {2}, {3}},
    {"HardWithTimeButNotPointsKeepsTheNextCityClosed", {{1, -1000, 0}, {2, 0, 1800}, {3, kAt, 3199}}, {3}, {101}},
    {"HardWithPointsButNotTimeKeepsTheNextCityClosed", {{1, -1000, 0}, {2, 0, 1800}, {3, 1, 3200}}, {3}, {101}},
    {"HardWithBothOpensTheNextCity", {{1, -1000, 0}, {2, 0, 1800}, {3, kAt, 3200}}, {3, 101}, {102}},
};

// Serves TEST_P and TEST_F alike. GetParam works only in the TEST_P case; calling it from one of
// the plain tests would abort the program.
class StageSelectWalk : public LobbyTest, public ::testing::WithParamInterface<WalkCase> {
protected:
    StageSelectController* OpenStageSelect() {
        OpenLobby();
        Tap("QuickRace");
        StageSelectController* screen = nullptr;
        // EXPECT is used because ASSERT cannot return from a function with a result. After a
        // timeout the pointer may be null, which is why callers assert on it first.
        EXPECT_TRUE(Until([&] {
            screen = FindComponent<StageSelectController>();
            // All four conditions are needed: a filled list alone does not mean that the walk
            // through the records has ended, and open states read before that are not final.
            return screen && screen->TakesInput() && !screen->StageSelectItems().empty() &&
                   !screen->IsCollectingTrackIds() && !screen->loadingController->IsShown();
        }));
        Frames(2);
        return screen;
    }
};

TEST_P(StageSelectWalk, OpensExactlyTheStagesTheRecordsEarn) {
    const WalkCase& walk = GetParam();
    SignIn("walk-" + walk.name);
    // The offset is applied to the record's own track, so kAt on track 3 means exactly stage 3's
    // required time.
    for (const Record& r : walk.records) PostRecord(r.track, FinalTime(r.track, r.offsetMs), r.points);
    StageSelectController* screen = OpenStageSelect();
    ASSERT_NE(screen, nullptr);
    for (int stage : walk.open) EXPECT_TRUE(screen->IsStageOpen(stage)) << stage;
    for (int stage : walk.closed) EXPECT_FALSE(screen->IsStageOpen(stage)) << stage;
    // The first city's page is on screen: its buttons take a finger exactly when open.
    for (int stage : {1, 2, 3}) {
        Engine::GameObject* button = Find("Stage" + std::to_string(stage));
        ASSERT_NE(button, nullptr);
        // Checks the real touch path against the screen's own answer, so a stage reported open
        // whose button is covered or switched off still fails.
        EXPECT_EQ(Touchable(*button), screen->IsStageOpen(stage)) << stage;
        EXPECT_EQ(button->transform().Find("Locked")->gameObject().ActiveSelf(), !screen->IsStageOpen(stage)) << stage;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, StageSelectWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST_F(StageSelectWalk, EveryStageEarnedOpensTheLastCityAndTheWalkEndsAfter603) {
    SignIn("walk-all");
    // The ids are city * 100 + n: 1 to 3 for the first city and 601 to 603 for the seventh, 21 in
    // all. The time and points must satisfy every stage before 603, or the walk would stop early.
    for (int city = 0; city < 7; ++city) {
        for (int n = 1; n <= 3; ++n) PostRecord(city * 100 + n, "00:20.000", 4000);
    }
    StageSelectController* screen = OpenStageSelect();
    ASSERT_NE(screen, nullptr);
    for (int id : screen->StageSelectIds()) EXPECT_TRUE(screen->IsStageOpen(id)) << id;
    EXPECT_EQ(screen->StageSelectIds().size(), 21u);
    // 603 leads nowhere: its hint is hidden, every other one tells its requirement.
    const auto& buttons = screen->StageSelectButtons();
    EXPECT_FALSE(buttons.at(603).stageReqPop->gameObject().ActiveSelf());
    EXPECT_TRUE(buttons.at(503).stageReqPop->gameObject().ActiveSelf());
    EXPECT_NE(buttons.at(503).stageReqPop->infoText->GetText().find("KOTA BERIKUTNYA"), std::string::npos);
}

TEST_F(StageSelectWalk, ANewVisitWalksAgainWithFreshRecords) {
    SignIn("walk-again");
    StageSelectController* screen = OpenStageSelect();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsStageOpen(2));
    // Posted while the screen is open and its walk is done, so only a new walk on the next visit
    // can open stage 2.
    PostRecord(1, FinalTime(1, -1000), 0);
    Frames(20);  // the header takes touches 0.5 s after the menu changed
    Tap("BackButton");
    ASSERT_TRUE(Until([] { return Quillfen::Menu::MenuManager::Instance()->CurrentPath().empty(); }));
    Frames(20);  // the header takes touches again after its transition block
    Tap("QuickRace");
    // Waits on the stage itself, since the screen object is the one from the first visit and still
    // holds that visit's list.
    EXPECT_TRUE(Until([&] { return screen->IsStageOpen(2); }));
}

TEST_F(StageSelectWalk, PickingAStageStoresItAndOpensTheOverviewInQuickMode) {
    SignIn("walk-pick");
    StageSelectController* screen = OpenStageSelect();
    ASSERT_NE(screen, nullptr);
    Frames(20);
    Tap("Stage1");
    auto& prefs = rt->Prefs();
    EXPECT_EQ(prefs.GetInt("LevelNow"), 1);
    EXPECT_EQ(prefs.GetString("LevelNameNow"), "Jakarta Easy");
    EXPECT_EQ(Quillfen::Menu::MenuManager::Instance()->CurrentPath(), "stageoverview");
    EXPECT_EQ(prefs.GetInt("GameModeNow"), 0);
    // A closed stage ignores the finger.
    Frames(20);
    Tap("BackButton");
    Frames(20);
    Tap("Stage2");
    // The path still names stage select, so the tap on the locked stage led nowhere.
    EXPECT_EQ(Quillfen::Menu::MenuManager::Instance()->CurrentPath(), "stageselect");
}

TEST_F(StageSelectWalk, HoldingTheInfoButtonShowsTheRequirementUntilTheFingerSlidesOff) {
    SignIn("walk-hint");
    StageSelectController* screen = OpenStageSelect();
    ASSERT_NE(screen, nullptr);
    Zorvik::Menu::StageReqPop& hint = *screen->StageSelectButtons().at(1).stageReqPop;
    Engine::GameObject& info = hint.infoButton->gameObject();
    const Engine::UI::Rect r = Engine::UI::RectTransform::Of(info).ScreenRect();
    auto& events = Engine::UI::EventSystem::Current();
    // Presses the middle of the button without releasing, as the hint is expected only while the
    // finger is down.
    events.InjectPointer(Engine::UI::EventSystem::kMouseId, Engine::UI::PointerPhase::Down,
                         {r.x + r.width / 2, r.y + r.height / 2});
    Frame();
    EXPECT_TRUE(hint.infoObj->ActiveSelf());
    // The number is the whole requirement in seconds, so a stage file with 1 minute and 15 seconds
    // would have to read 75.
    EXPECT_EQ(hint.infoText->GetText(),
              "SELESAIKAN <color=#37934E><size=26>JAKARTA EASY</size></color> MODE DENGAN MIN. WAKTU "
              "<color=#37934E><size=26>" +
                  std::to_string(RequiredSeconds(1)) + "</size> DETIK</color> UNTUK MEMBUKA TRACK BERIKUTNYA.");
    // 200 pixels up and left of the button's corner is outside it, while the pointer is still
    // held.
    events.InjectPointer(Engine::UI::EventSystem::kMouseId, Engine::UI::PointerPhase::Move, {r.x - 200, r.y - 200});
    Frame();
    EXPECT_FALSE(hint.infoObj->ActiveSelf());
    // Releases the pointer so that the test does not end with a press in progress.
    events.InjectPointer(Engine::UI::EventSystem::kMouseId, Engine::UI::PointerPhase::Up, {r.x - 200, r.y - 200});
    Frame();
}

}  // namespace
}  // namespace LobbyTests
