// The profile menu against a scripted server, for what the real backend never answers: the
// overview chain ending at its first failure and history rows the game cannot read. A test
// program of its own: the service clients keep the address they were first created with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "screens/profile/HistoryQuickZorvikController.h"
#include "services/Credential.h"
#include "tests/screens/profile/ProfileScreenFixture.h"
#include "tests/services/ScriptedServer.h"

namespace Zorvik::ScreenTests {
namespace {

using Quillfen::Menu::MenuManager;
using Services::Testing::Answer;
using Services::Testing::ScriptedServer;

// One server for the whole program, since the service clients keep the first address they get.
ScriptedServer& Server() {
    // Created on the first call and kept to the end of the program, so its port is the same in
    // every test.
    static ScriptedServer server;
    return server;
}

// The chain asks for the profile, then the play time, then the favourite car, and fills the labels
// only when all three can be used. Each case breaks one link and checks which requests were still
// made. In every case the overview panel stays up and the overlay goes away.
TEST_F(ProfileScreen, TheOverviewChainEndsAtItsFirstFailureWithTheOverlayHidden) {
    struct Case {
        const char* name;
        std::string profile, playTime, favourite;  // bodies of the three answers
        std::vector<std::string> asked;            // paths the chain requested after the check
        bool filled;                               // the overview's labels were filled
        bool carShown;
    };
    const std::string profile =
        R"({"user_id":1,"name":"Rina","username":"rina","email":"rina@example.com","age":20,"gender":"FEMALE","total_playtime":"01:02:03.045"})";
    const std::string playTime = R"({"userId":1,"total_playtime":"01:02:03.045","last_play":"2024-03-05 08:00:00"})";
    // Refusals also come with status 200; only the errorMessage in the body marks them. The first
    // case breaks on the profile's own total, so the play time is never asked for. A car id
    // without a sprite is no failure: the labels are filled and just the picture is hidden.
    const std::vector<Case> cases{
        {"unreadable play time",
         R"({"total_playtime":"lama sekali"})",
         playTime,
         R"({"carId":1})",
         {"/profile/getProfile"},
         false,
         false},
        {"play time refused",
         profile,
         R"({"errorMessage":"maintenance"})",
         R"({"carId":1})",
         {"/profile/getProfile", "/playtime/getPlaytime"},
         false,
         false},
        {"favourite car refused",
         profile,
         playTime,
         R"({"errorMessage":"maintenance"})",
         {"/profile/getProfile", "/playtime/getPlaytime", "/race/getFavoriteCar"},
         false,
         false},
        {"favourite car out of range",
         profile,
         playTime,
         R"({"carId":7})",
         {"/profile/getProfile", "/playtime/getPlaytime", "/race/getFavoriteCar"},
         true,
         false},
        {"favourite car 2",
         profile,
         playTime,
         R"({"carId":2})",
         {"/profile/getProfile", "/playtime/getPlaytime", "/race/getFavoriteCar"},
         true,
         true},
    };
    ScriptedServer& server = Server();
    // No sign-in is needed here: the scripted server answers by path, and the credential only has
    // to be accepted locally.
    ASSERT_TRUE(Services::Credential::New("scripted-token", "").Ok());
    backend.UseServer(server.Port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A complete profile sends the menu to the overview and starts the chain.
        server.Script("/profile/checkProfile", Answer{200, R"({"message":"PROFILE COMPLETE"})"});
        server.Script("/profile/getProfile", Answer{200, c.profile});
        server.Script("/playtime/getPlaytime", Answer{200, c.playTime});
        server.Script("/race/getFavoriteCar", Answer{200, c.favourite});
        server.ClearRequests();
        // One runtime serves all the cases, so only the first opens the menu. Later ones go to the
        // history tab and back to make the overview load again.
        if (MenuManager::Instance()->FindMenu("profile")) {
            auto& history = History<Menu::HistoryQuickZorvikController>("profile/historyquickzorvik");
            ShowHistory("historyquickzorvik", history);
            // Emptied so that a name found afterwards was written by this case; otherwise "Rina"
            // from the case before would satisfy the last one.
            Overview().playerNameTxt->SetText("");
            // Cleared again, so that what the visit to the history asked for does not count
            // towards this case.
            server.ClearRequests();
            d.Press(Named("Tab_overview"));
            WaitForOverview();
        } else {
            OpenProfile();
        }
        auto& overview = Overview();
        EXPECT_TRUE(overview.overviewObj->ActiveSelf());
        EXPECT_FALSE(overview.loadingController->IsShown());
        std::vector<std::string> asked;
        for (const auto& r : server.Requests()) {
            // Cuts the query off. With no '?' find gives npos and substr keeps the whole target.
            const std::string path = r.target.substr(0, r.target.find('?'));
            // The check comes before every chain and is not in the expected lists; a history load
            // is not part of the chain either.
            if (path != "/profile/checkProfile" && path != "/history/getHistoryPersonal") asked.push_back(path);
        }
        // Comparing whole lists checks the order too, and that nothing was asked after the
        // failure.
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(Label(overview.playerNameTxt), c.filled ? "Rina" : "");
        if (c.filled) {
            // From 01:02:03.045: the 45 milliseconds are printed without their leading zero.
            EXPECT_EQ(Label(overview.playTimeTotalTxt), "0d 1h 2m 3.45s");
            EXPECT_EQ(Label(overview.lastTimePlayedTxt), "05/03/2024");
            EXPECT_EQ(overview.favoriteCarImage->gameObject().ActiveSelf(), c.carShown);
        }
        if (c.carShown) {
            EXPECT_EQ(overview.favoriteCarImage->sprite, overview.favoriteCarSprites[2]);
        }
    }
}

// First two rows, one with a date that cannot be read, then a refused load on the same page. A bad
// date must cost neither its row nor the one after it.
TEST_F(ProfileScreen, AnUnreadableDateIsShownAsItCameAndAFailedLoadLeavesNoRows) {
    ScriptedServer& server = Server();
    ASSERT_TRUE(Services::Credential::New("scripted-token", "").Ok());
    backend.UseServer(server.Port());
    // An incomplete profile leads to the registration form, which is enough for OpenProfile, so no
    // overview answers are scripted here.
    server.Script("/profile/checkProfile", Answer{200, R"({"message":"PROFILE NOT COMPLETE"})"});
    server.Script(
        "/history/getHistoryPersonal",
        Answer{
            200,
            R"([{"race_date":"kemarin sore","track_name":"Jakarta Easy","time":"00:01:00.000","final_points":"01:02.345"},
                                  {"race_date":"2024-12-31 23:59:58","track_name":"Bandung Hard","time":"x","final_points":"00:59.000"}])"});
    OpenProfile();
    auto& history = History<Menu::HistoryQuickZorvikController>("profile/historyquickzorvik");
    ShowHistory("historyquickzorvik", history);
    auto rows = ShownRows(history);
    ASSERT_EQ(rows.size(), 2u);
    // The text is passed through unchanged, while the readable date in the next row is rewritten
    // day first.
    EXPECT_EQ(rows[0]->text_DateData->GetText(), "kemarin sore");
    EXPECT_EQ(rows[1]->text_DateData->GetText(), "31/12/2024 23:59:58");
    EXPECT_FALSE(history.loadingController->IsShown());
    EXPECT_TRUE(history.raycaster->enabled());

    // A refusal: every row hidden, the overlay gone and touches taken again.
    server.Script("/history/getHistoryPersonal", Answer{200, R"({"errorMessage":"maintenance"})"});
    // The new answer counts only when the history loads again, hence the way over the overview.
    d.Press(Named("Tab_overview"));
    WaitForOverview();
    ShowHistory("historyquickzorvik", history);
    // The two rows of the first load must not stay visible as if they were current.
    EXPECT_TRUE(ShownRows(history).empty());
    EXPECT_FALSE(history.loadingController->IsShown());
    EXPECT_TRUE(history.raycaster->enabled());
}

}  // namespace
}  // namespace Zorvik::ScreenTests
