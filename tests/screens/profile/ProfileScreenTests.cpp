// The profile menu against the real local backend, played with presses and typing: registration,
// the overview with the player's real data, both histories, and the terms popup.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "content/screens/profile/ProfileTemplates.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "facade/SessionData.h"
#include "localdata/PersistentLocalData.h"
#include "screens/profile/HistoryCompetitionController.h"
#include "screens/profile/HistoryQuickZorvikController.h"
#include "screens/profile/OverviewController.h"
#include "screens/profile/ProfileController.h"
#include "screens/profile/RegistrationChecker.h"
#include "services/Credential.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/screens/profile/ProfileScreenFixture.h"
#include "tests/services/RunRecordForms.h"

namespace Zorvik::ScreenTests {
namespace {

using Quillfen::Menu::MenuManager;
using ::Service::LocalData::ServicePersistentLocalData;

// Covers the whole path of a new player: runs posted before registration must already count in the
// overview that follows it.
TEST_F(ProfileScreen, APlayerRegistersAndSeesTheOverviewWithThePlayTimeOfTheRunsDriven) {
    ASSERT_GT(backend.SignIn(d.rt, "sari"), 0);
    PostRun(101, "00:01:07.250", "2025-03-05 10:00:00", "00:01:02.345", 2);
    PostRun(102, "00:02:10.500", "2025-03-05 10:05:00", "00:01:00.000", 2);
    // Repeats the total of the run before. The overview must then show 2m 10.500s, the last total
    // posted, and not the sum of the three.
    PostRun(103, "00:02:10.500", "2025-03-05 10:05:00", "00:00:59.000", 0);

    OpenProfile();
    auto& overview = Overview();
    // The server knows the player from the sign-in, but there is no profile yet, so the form is
    // chosen over the overview.
    ASSERT_TRUE(overview.registrationObj->ActiveSelf());
    EXPECT_FALSE(overview.overviewObj->ActiveSelf());
    EXPECT_FALSE(overview.registerBtn->Active());  // an empty form cannot be sent

    TypeInto(*overview.playerNameInputfield, "Sari Dewi");
    TypeInto(*overview.userNameInputfield, "sari");
    TypeInto(*overview.emailInputfield, "sari@example.com");
    TypeInto(*overview.ageInputfield, "27");
    // The controller's own fields follow the inputs, with the age already turned into a number.
    EXPECT_EQ(overview.FullName, "Sari Dewi");
    EXPECT_EQ(overview.Age, 27);
    EXPECT_EQ(overview.Sex, "Male");               // the option shown
    EXPECT_FALSE(overview.registerBtn->Active());  // the agreement is still off
    // The agreement is the last open condition; with it on, the button must come alive without any
    // further edit.
    d.Press(overview.toggleAggrement->gameObject());
    ASSERT_TRUE(overview.UserAgreement);
    ASSERT_TRUE(overview.registerBtn->Active());

    d.Press(overview.registerBtn->gameObject());
    // The play time label is waited for as well, because the panel can be active before the
    // answers that fill it have arrived.
    ASSERT_TRUE(RunUntil(d.rt, [&] {
        return overview.overviewObj->ActiveSelf() && !overview.loadingController->IsShown() &&
               !Label(overview.playTimeTotalTxt).empty();
    }));
    EXPECT_FALSE(overview.registrationObj->ActiveSelf());
    EXPECT_EQ(Label(overview.playerNameTxt), "Sari Dewi");
    EXPECT_EQ(Label(overview.emailTxt), "sari@example.com");
    EXPECT_EQ(Label(overview.playTimeTotalTxt), "0d 0h 2m 10.500s");
    // The stored "2025-03-05 10:05:00" is shown day first and without its time.
    EXPECT_EQ(Label(overview.lastTimePlayedTxt), "05/03/2025");
    // Two of the three runs were driven in the third variant.
    EXPECT_TRUE(overview.favoriteCarImage->gameObject().ActiveSelf());
    EXPECT_EQ(overview.favoriteCarImage->sprite, overview.favoriteCarSprites[2]);
    // Without this the comparison above would also pass with two null sprites.
    EXPECT_NE(overview.favoriteCarSprites[2], nullptr);
    // Registering also writes the user name to the local data, where other code can read it
    // without a request.
    EXPECT_EQ(ServicePersistentLocalData::GetUserName().Value(), "sari");

    // The next showing asks the server again and goes straight to the overview.
    d.Press(Named("Tab_historyquickzorvik"));
    // Leaving for another tab and coming back is what makes the overview load again.
    d.Press(Named("Tab_overview"));
    WaitForOverview();
    EXPECT_TRUE(overview.overviewObj->ActiveSelf());
    EXPECT_EQ(Label(overview.playTimeTotalTxt), "0d 0h 2m 10.500s");
}

// Walks the form through its faults: a bad e-mail on ending the edit, a missing agreement on
// proceeding, and a field emptied after everything was valid. The message times are checked just
// before and just after they run out.
TEST_F(ProfileScreen, TheFormIsSentOnlyWhenEveryFieldIsValidAndTellsTheFirstFault) {
    ASSERT_GT(backend.SignIn(d.rt, "tono"), 0);
    OpenProfile();
    auto& overview = Overview();
    auto& checker = *overview.registrationObj->GetComponentInChildren<Menu::RegistrationChecker>();
    Engine::UI::Text& message = *checker.debuggerText;
    ASSERT_EQ(checker.registrationFormsList.size(), 6u);
    EXPECT_FALSE(message.gameObject().ActiveSelf());

    // A field that ends invalid tells why, for 5 s.
    TypeInto(*overview.emailInputfield, "tono.example.com");
    // The message appears when Return ends the edit; the missing @ makes the address invalid.
    ASSERT_TRUE(message.gameObject().ActiveSelf());
    EXPECT_EQ(message.GetText(), "Email tidak sesuai");
    // 4.8 s is still inside the 5 s, and the further 0.3 s brings it to 5.1 s, past the end.
    d.rt.Seconds(4.8f, ScreenDriver::kFrame);
    EXPECT_TRUE(message.gameObject().ActiveSelf());
    d.rt.Seconds(0.3f, ScreenDriver::kFrame);
    EXPECT_FALSE(message.gameObject().ActiveSelf());

    TypeInto(*overview.playerNameInputfield, "Tono");
    TypeInto(*overview.userNameInputfield, "tono");
    // Removes the rejected address first, since typing would otherwise add to it.
    overview.emailInputfield->SetText("");
    TypeInto(*overview.emailInputfield, "tono@example.com");
    TypeInto(*overview.ageInputfield, "30");
    EXPECT_FALSE(overview.registerBtn->Active());
    // Proceeding with the agreement off names the first invalid field, for 2 s.
    checker.OnProceed();
    // OnProceed is called directly because the button is still disabled. The typed fields are
    // valid by now, so the agreement is the first fault found.
    EXPECT_EQ(message.GetText(), "Persetujuan Must be Checked");
    // The same bracketing around 2 s: visible at 1.9 s, gone at 2.1 s.
    d.rt.Seconds(1.9f, ScreenDriver::kFrame);
    EXPECT_TRUE(message.gameObject().ActiveSelf());
    d.rt.Seconds(0.2f, ScreenDriver::kFrame);
    EXPECT_FALSE(message.gameObject().ActiveSelf());
    // A press on the disabled button sends nothing.
    d.Press(overview.registerBtn->gameObject());
    // Gives a wrongly sent request time to be answered and switch panels before the form is
    // checked.
    d.rt.Seconds(0.5f, ScreenDriver::kFrame);
    EXPECT_TRUE(overview.registrationObj->ActiveSelf());

    // Emptying a field disables the button again at once.
    d.Press(overview.toggleAggrement->gameObject());
    EXPECT_TRUE(overview.registerBtn->Active());
    // Set from code with no Return pressed, so the change by itself must trigger the check.
    overview.userNameInputfield->SetText("");
    EXPECT_FALSE(overview.registerBtn->Active());
    // The checker remembers which field failed, and the message must come from that field.
    EXPECT_TRUE(checker.failedForm.Get() != nullptr);
    EXPECT_EQ(checker.failedForm->ValidationMessage(), "Nama Pengguna tidak sesuai");
}

TEST_F(ProfileScreen, TheTermsButtonOpensTheProfilesOwnTermsPopup) {
    ASSERT_GT(backend.SignIn(d.rt, "wati"), 0);
    OpenProfile();
    d.Press(Overview().termAndConditionBtn->gameObject());
    // Asserted first because the next line reads the popup's path.
    ASSERT_NE(MenuManager::Instance()->TopPopup(), nullptr);
    EXPECT_EQ(MenuManager::Instance()->TopPopup()->Path(), "profile/termsandconditions");
    // Lets the popup run for a while before its button is looked up and pressed.
    d.rt.Seconds(0.6f, ScreenDriver::kFrame);
    Engine::GameObject* close = nullptr;
    // Searches every button of that type in the scene by object name; if several match, the last
    // one found is pressed.
    for (auto* button : Engine::FindObjectsOfType<Quillfen::Input::Button>()) {
        if (button->gameObject().Name() == "CloseButton") close = &button->gameObject();
    }
    ASSERT_NE(close, nullptr);
    d.Press(*close);
    d.rt.Seconds(0.6f, ScreenDriver::kFrame);
    EXPECT_EQ(MenuManager::Instance()->PopupCount(), 0u);
}

// Two loads through one controller: eight rows first, then three for another player. The second
// load must reuse the rows already built and hide the rest.
TEST_F(ProfileScreen, TheQuickHistoryReusesItsRowsAndNumbersThemInTheServersOrder) {
    ASSERT_GT(backend.SignIn(d.rt, "hana"), 0);
    // The index stays a single digit, so the composed times keep their two-digit parts. For i = 7
    // that is track 102, play time 00:08:00.000, final time 00:01:07.250 and car 1.
    for (int i = 0; i < 8; ++i) {
        PostRun(101 + (i % 3), "00:0" + std::to_string(i + 1) + ":00.000", "2025-03-05 10:00:00",
                "00:01:0" + std::to_string(i) + ".250", i % 3);
    }
    // The server's own list is the reference, so the test assumes no order of its own; row i must
    // match item i.
    const auto server = Await(SessionData::GetHistoryPersonal());
    ASSERT_TRUE(server && server->historyItems && server->historyItems->size() == 8u);

    OpenProfile();
    auto& history = History<Menu::HistoryQuickZorvikController>("profile/historyquickzorvik");
    ShowHistory("historyquickzorvik", history);
    auto rows = ShownRows(history);
    ASSERT_EQ(rows.size(), 8u);
    // Day, month and year, then the time of day, as in "31/12/2024 23:59:58". Only the form is
    // checked here, not which date it is.
    const std::regex fixedForm(R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2})");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& item = (*server->historyItems)[i];
        EXPECT_EQ(rows[i]->text_No->GetText(), std::to_string(i + 1));
        // The time column shows final_points, not the item's separate time field.
        EXPECT_EQ(rows[i]->text_TimeData->GetText(), item.final_points.value_or("?"));
        EXPECT_EQ(rows[i]->text_TrackName->GetText(), item.track_name.value_or("?"));
        EXPECT_TRUE(std::regex_match(rows[i]->text_DateData->GetText(), fixedForm))
            << rows[i]->text_DateData->GetText();
        // Backgrounds alternate from the top: rows numbered 1, 3, 5 and 7 take the first sprite,
        // the even ones the second.
        EXPECT_EQ(rows[i]->image_Background->sprite, i % 2 == 0 ? rows[i]->bgSprite1 : rows[i]->bgSprite2);
    }
    // If both sprites were the same, the alternation above would prove nothing.
    EXPECT_NE(rows[0]->bgSprite1, rows[0]->bgSprite2);
    // Touches must be taken again once the load has ended.
    EXPECT_TRUE(history.raycaster->enabled());

    // Another player with three runs: three rows of the same pool.
    ASSERT_GT(backend.SignIn(d.rt, "iwan"), 0);
    for (int i = 0; i < 3; ++i)
        PostRun(201, "00:01:00.000", "2025-03-06 09:00:00", "00:00:5" + std::to_string(i) + ".000", 1);
    // The list still holds the first player's rows; going to the overview and back makes the
    // history load for the new one.
    d.Press(Named("Tab_overview"));
    WaitForOverview();
    ShowHistory("historyquickzorvik", history);
    EXPECT_EQ(ShownRows(history).size(), 3u);
    // Three rows are active and five hidden. The pool and the parent's child count both stay at 8,
    // so nothing was created or destroyed.
    EXPECT_EQ(history.spawnedBlockHistories.size(), 8u);
    EXPECT_EQ(history.historyParent->transform().ChildCount(), 8u);
}

// The competition and its track are taken from the server, not written into the test, so the
// posted runs fit whatever the stage data holds.
TEST_F(ProfileScreen, TheCompetitionHistoryListsTheCompetitionRuns) {
    ASSERT_GT(backend.SignIn(d.rt, "eka"), 0);
    const auto active = Await(SessionData::GetActiveCompetition());
    ASSERT_TRUE(active.has_value());
    const auto periods = Await(SessionData::GetTrackPeriod(active->id));
    // The checks run left to right and end with the empty list, so front() below always has an
    // element.
    ASSERT_TRUE(periods && periods->trackPeriodItems && !periods->trackPeriodItems->empty());
    const int track = periods->trackPeriodItems->front().track_id;
    // Posted in this order, the 57.500 run is the newer one and must come out on top.
    for (const char* finalTime : {"00:00:58.000", "00:00:57.500"}) {
        const auto posted =
            Await(SessionData::AddRecord(Services::Testing::CompetitionRun(0, track, active->id, finalTime, 90, 0, 0)));
        ASSERT_TRUE(posted && posted->isSuccess);
    }
    OpenProfile();
    auto& history = History<Menu::HistoryCompetitionController>("profile/historycompetition");
    ShowHistory("historycompetition", history);
    const auto rows = ShownRows(history);
    ASSERT_EQ(rows.size(), 2u);
    // The hour part is dropped: the posted 00:00:57.500 is shown as 00:57.500.
    EXPECT_EQ(rows[0]->text_TimeData->GetText(), "00:57.500");  // newest first
    // Numbers count down the list, so the older run is number 2.
    EXPECT_EQ(rows[1]->text_No->GetText(), "2");
}

}  // namespace
}  // namespace Zorvik::ScreenTests
