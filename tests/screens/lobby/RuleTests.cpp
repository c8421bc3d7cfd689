// The lobby's rules apart from the screens: stage order, hint texts, best records, titles,
// background pictures, competition markers and stage stepping.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "engine/testing/TestRuntime.h"
#include "screens/common/StageRequirementTable.h"
#include "screens/lobby/Background.h"
#include "screens/lobby/CompetitionController.h"
#include "screens/lobby/HeaderController.h"
#include "screens/lobby/StageOverviewController.h"
#include "screens/lobby/StageSelectController.h"

namespace LobbyTests {
namespace {

using Zorvik::Menu::Background;
using Zorvik::Menu::CompetitionController;
using Zorvik::Menu::HeaderController;
using Zorvik::Menu::StageOverviewController;
using Zorvik::Menu::StageSelectController;
using Zorvik::Services::Leaderboard::RecordOnTrackItem;

// Checks the lobby's rules by calling static functions of the controllers with plain values, so no
// scene, player or backend is needed. Stage ids carry the order: the last digit is the difficulty
// from 1 to 3, and the hundreds are the city, with none for the first. Only the title test makes a
// runtime, because one title depends on a stored preference.
TEST(StageOrder, AHardStageLeadsToTheNextCityAndStepsRunBothWays) {
    // Within a city the id rises by one; after difficulty 3 it goes to difficulty 1 of the next
    // hundred, so 3 leads to 101 and 103 to 201.
    const std::vector<std::pair<int, int>> next = {{1, 2}, {2, 3}, {3, 101}, {103, 201}, {503, 601}, {602, 603}};
    for (auto [from, to] : next) EXPECT_EQ(StageSelectController::NextStageId(from), to) << from;
    struct Step {
        const char* now;
        int next;
        int prev;
    };
    // The id comes in as text, and 0 means no neighbour. Stage 1 has nothing before it, while 12
    // and 1001 fit no city and difficulty, so they have neither. 603 still steps on to 701.
    for (const Step& s : std::vector<Step>{{"1", 2, 0},
                                           {"3", 101, 2},
                                           {"101", 102, 3},
                                           {"103", 201, 102},
                                           {"201", 202, 103},
                                           {"603", 701, 602},
                                           {"12", 0, 0},
                                           {"1001", 0, 0}}) {
        EXPECT_EQ(StageOverviewController::NextStage(s.now), s.next) << s.now;
        EXPECT_EQ(StageOverviewController::PrevStage(s.now), s.prev) << s.now;
    }
}

TEST(StageHints, EachDifficultyTellsItsRequirementInGeneralNumbers) {
    const auto easy = StageSelectController::HintFor(1, 1, "Jakarta Easy", 45.5f);
    EXPECT_EQ(easy.text,
              "SELESAIKAN <color=#37934E><size=26>JAKARTA EASY</size></color> MODE DENGAN MIN. WAKTU "
              "<color=#37934E><size=26>45.5</size> DETIK</color> UNTUK MEMBUKA TRACK BERIKUTNYA.");
    // The 32 seconds passed in do not appear, as a medium stage asks for points alone. The 2100 is
    // not passed in: the function finds it by the stage id.
    const auto medium = StageSelectController::HintFor(202, 2, "Surabaya Medium", 32.0f);
    EXPECT_EQ(medium.text,
              "SELESAIKAN <color=#C49530><size=26>SURABAYA MEDIUM</size></color> MODE DENGAN MIN. POINT "
              "<color=#C49530><size=26>2100</size> PT</color> UNTUK MEMBUKA TRACK BERIKUTNYA.");
    // A whole number loses its decimals, so 34.0 reads 34, while 45.5 above keeps its fraction.
    // The ending also differs, since a hard stage opens the next city.
    const auto hard = StageSelectController::HintFor(3, 3, "Jakarta Hard", 34.0f);
    EXPECT_EQ(hard.text,
              "SELESAIKAN <color=#831E2A><size=26>JAKARTA HARD</size></color> MODE DENGAN MIN. WAKTU "
              "<color=#831E2A><size=26>34</size> DETIK</color> DAN MIN. POINT <color=#831E2A><size=26>3200</size> "
              "PT</color> UNTUK MEMBUKA TRACK PADA KOTA BERIKUTNYA.");
    EXPECT_TRUE(StageSelectController::HintFor(603, 3, "Makassar Hard", 41.0f).hide);
    // Difficulty 0 has no hint of its own and sets keep, where stage 603 sets hide.
    EXPECT_TRUE(StageSelectController::HintFor(1001, 0, "Jakarta NONE", 24.0f).keep);
}

TEST(StageRequirements, MediumAndHardTargetsOfTheSharedTable) {
    EXPECT_EQ(Zorvik::Menu::StageRequirementTable::MediumPoints(302), 2500.0f);
    EXPECT_EQ(Zorvik::Menu::StageRequirementTable::HardPoints(103), 1800.0f);
    EXPECT_EQ(Zorvik::Menu::StageRequirementTable::HardPoints(603), 3500.0f);
    // An id without a target gives an empty optional, not 0: stage 3 is a hard one and has no
    // medium points, and 901 has no entry.
    EXPECT_FALSE(Zorvik::Menu::StageRequirementTable::MediumPoints(3).has_value());
    EXPECT_FALSE(Zorvik::Menu::StageRequirementTable::HardPoints(901).has_value());
}

// Despite its name, finalPoints holds the final time, the text from which the best time is read.
// The fixed 40 seconds are not used for it: a record without this text counts as no record.
RecordOnTrackItem Rec(std::optional<std::string> finalPoints, int points) {
    return {1, std::string("Jakarta Easy"), std::string("00:00:40.000"), 0, points, std::move(finalPoints)};
}

TEST(BestRecord, TheBestTimeAndPointsOverThePlayersRecords) {
    struct Case {
        const char* name;
        std::vector<RecordOnTrackItem> records;
        float time;
        int points;
    };
    // Time and points are chosen apart, so they may come from different records: 38.5 s from the
    // second and 1200 points from the first. In the last case one-digit minutes, a missing time
    // and 61 seconds are all unreadable, so even their 5000 points are left out and 45.1 s with
    // 100 points remains.
    const std::vector<Case> cases = {
        {"none", {}, 0.0f, 0},
        {"smaller time wins", {Rec("00:40.000", 1200), Rec("00:38.500", 900)}, 38.5f, 1200},
        {"a time at or below 0.1 s is replaced by the next positive one",
         {Rec("00:00.050", 10), Rec("00:41.000", 20)},
         41.0f,
         20},
        {"zero stays zero", {Rec("00:00.000", 0)}, 0.0f, 0},
        {"negative points never count", {Rec("00:39.000", -50)}, 39.0f, 0},
        {"an unreadable time is no record, its points neither",
         {Rec("1:02.345", 5000), Rec(std::nullopt, 4000), Rec("00:61.000", 3000), Rec("00:45.100", 100)},
         45.1f,
         100},
    };
    for (const Case& c : cases) {
        const auto best = StageSelectController::BestOf(c.records);
        EXPECT_FLOAT_EQ(best.time, c.time) << c.name;
        EXPECT_EQ(best.points, c.points) << c.name;
    }
    // Three parts are refused; minutes and seconds give 1 * 60 + 2.345 = 62.345.
    EXPECT_FALSE(StageSelectController::RecordSeconds("01:02:03.000").has_value());
    EXPECT_FLOAT_EQ(*StageSelectController::RecordSeconds("01:02.345"), 62.345f);
}

TEST(HeaderTitle, EachPathGetsItsTitle) {
    Engine::Testing::TestRuntime rt;
    EXPECT_EQ(HeaderController::TitleFor("stageselect"), "Pilih Track");
    // Only the part before the slash makes the title.
    EXPECT_EQ(HeaderController::TitleFor("kustomisasi/carcolor"), "kustomisasi");
    EXPECT_EQ(HeaderController::TitleFor("profile"), "profile");
    // The mode is not set yet here, which gives the quick-race title; with GameModeNow at 1 the
    // same path gets the competition's.
    EXPECT_EQ(HeaderController::TitleFor("stageoverview"), "Lobby Zorvik");
    ASSERT_TRUE(rt->Prefs().SetInt("GameModeNow", 1).Ok());
    EXPECT_EQ(HeaderController::TitleFor("stageoverview"), "Lobby Kompetisi");
}

TEST(BackgroundPicture, PathsChooseAPictureOrKeepTheOneShown) {
    // An empty result means that the shown picture stays. A path counts by its whole first part,
    // so "profile/historycompetition" is Profile but "resultx" matches nothing.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Home"},         {"profile", "Profile"},   {"profile/historycompetition", "Profile"},
        {"result", "Result"}, {"postresult", "Result"}, {"settings", ""},
        {"stageselect", ""},  {"resultx", ""},
    };
    for (const auto& [path, picture] : cases) EXPECT_EQ(Background::PictureFor(path), picture) << path;
}

TEST(CompetitionMarkers, PastFutureAndActivePages) {
    struct Case {
        int active;
        int shown;
        bool past, future, active_;
    };
    // Pages before the active one are past and later ones future. An active index of -1 makes
    // pages 0 and 3 both past, where a plain comparison would call them future.
    for (const Case& c : std::vector<Case>{{1, 1, false, false, true},
                                           {1, 0, true, false, false},
                                           {1, 2, false, true, false},
                                           {-1, 0, true, false, false},
                                           {-1, 3, true, false, false},
                                           {0, 0, false, false, true}}) {
        const auto m = CompetitionController::MarkersFor(c.active, c.shown);
        EXPECT_EQ(m.past, c.past) << c.active << " " << c.shown;
        EXPECT_EQ(m.future, c.future) << c.active << " " << c.shown;
        EXPECT_EQ(m.active, c.active_) << c.active << " " << c.shown;
    }
}

}  // namespace
}  // namespace LobbyTests
