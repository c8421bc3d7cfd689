/*
 * Registers the new player through the profile's form, then compares the overview, both histories
 * and the backend's player row with what was typed and noted. A later life checks that the
 * overview opens without the form and under the same name. Both legs enter through OpenProfile,
 * which returns once the form or the overview is up and loaded. The run times expected in the
 * histories come from the notes of the race legs, so those have to be played first.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/input/Button.h"
#include "screens/profile/HistoryListController.h"
#include "screens/profile/HistoryListItem.h"
#include "screens/profile/OverviewController.h"
#include "tests/journey/JourneyLegs.h"
#include "tests/journey/RunWatch.h"

namespace Zorvik::Journey {
namespace {

using Menu::OverviewController;

// Typed into the form in the first life and expected on the overview in both, so the two legs have
// to share it.
constexpr const char* kFullName = "Sari Wulandari";
constexpr const char* kEmail = "sari@example.com";

// Null while no such controller is in the scene: test the result, or call this after OpenProfile
// has succeeded.
OverviewController* Overview() { return Engine::FindObjectOfType<OverviewController>(); }

// The profile from the header's button, once it chose between the form and the overview.
void OpenProfile(Trip& trip) {
    JourneyGame& game = trip.game;
    ASSERT_TRUE(game.PressNamed("ProfileButton"));
    // Either page ends the wait, since which one opens depends on whether the player has
    // registered, but not while the loading display still covers the choice.
    ASSERT_TRUE(game.Until(
        [&] {
            OverviewController* overview = Overview();
            return overview &&
                   (overview->overviewObj->ActiveInHierarchy() || overview->registrationObj->ActiveInHierarchy()) &&
                   !overview->loadingController->IsShown();
        },
        "the profile's overview or its form"));
    // 36 more frames let the page come to rest, because the presses that follow are aimed at the
    // centres of its objects.
    game.Seconds(0.6f);
}

// The press has to come first: Type queues text without naming a field, so the text goes where the
// focus is. Return then ends the entry before the next field is pressed.
void TypeInto(JourneyGame& game, Engine::UI::InputField& field, const std::string& text) {
    game.PressObject(field.gameObject());
    game.Type(text);
    game.Key(Engine::KeyCode::Return);
}

// The rows of the history list of the tab shown: track, time.
std::vector<std::pair<std::string, std::string>> HistoryRows(JourneyGame& game) {
    std::vector<std::pair<std::string, std::string>> rows;
    // The result is not used: a wait in vain has already added its failed check, and the caller's
    // check on the number of rows ends the leg if they are missing.
    game.Until(
        [&] {
            auto* list = Engine::FindObjectOfType<Menu::HistoryListController>();
            return list && !list->loadingController->IsShown();
        },
        "the history list");
    game.Seconds(0.5f);
    for (auto* item : Engine::FindObjectsOfType<Menu::HistoryListItem>()) {
        rows.emplace_back(JourneyGame::Plain(item->text_TrackName->GetText()),
                          JourneyGame::Plain(item->text_TimeData->GetText()));
    }
    return rows;
}

}  // namespace

void Profile(Trip& trip) {
    JourneyGame& game = trip.game;
    BackToHome(trip);
    if (::testing::Test::HasFatalFailure()) return;
    OpenProfile(trip);
    if (::testing::Test::HasFatalFailure()) return;
    // Not tested for null, because OpenProfile ended its wait on a controller that was there.
    OverviewController& overview = *Overview();
    ASSERT_TRUE(overview.registrationObj->ActiveInHierarchy()) << "a new player registers first";
    EXPECT_TRUE(game.Shows("DAFTAR"));
    EXPECT_FALSE(overview.registerBtn->Active()) << "an empty form cannot be sent";
    TypeInto(game, *overview.playerNameInputfield, kFullName);
    TypeInto(game, *overview.userNameInputfield, trip.place.player);
    TypeInto(game, *overview.emailInputfield, kEmail);
    TypeInto(game, *overview.ageInputfield, "24");
    game.PressObject(overview.toggleAggrement->gameObject());
    // The button was off on the empty form, so its turning on shows that the typed fields and the
    // ticked agreement were taken. PressObject does not wait, which is why this wait stands before
    // it.
    ASSERT_TRUE(game.Until([&] { return overview.registerBtn->Active(); }, "the filled form's send button"));
    game.PressObject(overview.registerBtn->gameObject());

    // The overview: the name, the play time of the two runs, the day, the favourite car.
    ASSERT_TRUE(game.Until(
        [&] {
            // The page can be up before its figures are, so a filled play time is awaited as well;
            // the checks below would otherwise read empty texts.
            return overview.overviewObj->ActiveInHierarchy() && !overview.loadingController->IsShown() &&
                   !overview.playTimeTotalTxt->GetText().empty();
        },
        "the registered player's overview"));
    EXPECT_TRUE(game.Shows("PROFIL PEMAIN"));
    EXPECT_EQ(overview.playerNameTxt->GetText(), kFullName);
    EXPECT_EQ(overview.emailTxt->GetText(), kEmail);
    const std::string playTime = overview.playTimeTotalTxt->GetText();
    // A total of nought would mean that neither run was counted.
    EXPECT_NE(playTime, "0d 0h 0m 0.0s");
    EXPECT_FALSE(overview.lastTimePlayedTxt->GetText().empty());
    trip.notes.Set("profile.playtime", playTime);
    // Both runs were driven in the first variant, before the garage changed it.
    EXPECT_TRUE(overview.favoriteCarImage->gameObject().ActiveInHierarchy());
    EXPECT_EQ(overview.favoriteCarImage->sprite, overview.favoriteCarSprites.at(0));
    // The two columns are joined by a comma so that a single value checks both.
    EXPECT_EQ(trip.backend.Value("SELECT username || ',' || email FROM players"), trip.place.player + "," + kEmail);

    // The histories: the quick run and the competition run.
    ASSERT_TRUE(game.Press("RIWAYAT ZORVIK"));
    ASSERT_TRUE(game.UntilMenu("profile/historyquickzorvik"));
    const auto quick = HistoryRows(game);
    ASSERT_EQ(quick.size(), 1u);
    EXPECT_EQ(quick[0].first, "Jakarta Easy");
    // Comparing digits alone leaves aside how each screen punctuates the time.
    EXPECT_EQ(RunWatch::Digits(quick[0].second), RunWatch::Digits(trip.notes.Get("quick.time")));
    ASSERT_TRUE(game.Press("RIWAYAT KOMPETISI"));
    // HistoryRows finds the list by its type, not by its tab, so the menu path has to change first
    // or the quick runs could be read again.
    ASSERT_TRUE(game.UntilMenu("profile/historycompetition"));
    const auto competition = HistoryRows(game);
    ASSERT_EQ(competition.size(), 1u);
    EXPECT_EQ(RunWatch::Digits(competition[0].second), RunWatch::Digits(trip.notes.Get("competition.time")));
}

// Has to start on the home screen, where the header's profile button can be pressed, and ends
// there for the next leg.
void ProfileKept(Trip& trip) {
    OpenProfile(trip);
    if (::testing::Test::HasFatalFailure()) return;
    OverviewController& overview = *Overview();
    ASSERT_TRUE(overview.overviewObj->ActiveInHierarchy()) << "registered before: no form again";
    EXPECT_EQ(overview.playerNameTxt->GetText(), kFullName);
    BackToHome(trip);
}

}  // namespace Zorvik::Journey
