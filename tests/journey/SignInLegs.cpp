/*
 * Takes a player from the first screen to the lobby, once as a newcomer and once as a returning
 * player. The newcomer passes the terms notice before being signed in; the returning player must
 * reach the greeting with neither step. Both paths then share the same last stretch, from the
 * greeting's start button to the home screen.
 */
#include <gtest/gtest.h>

#include "driving/scene/SceneList.h"
#include "tests/journey/JourneyLegs.h"

namespace Zorvik::Journey {
namespace {

constexpr const char* kPlayGames = "MASUK DENGAN PLAY GAMES";

// For the player "tono" the text is "Selamat datang, tono".
std::string Greeting(const std::string& player) { return "Selamat datang, " + player; }

// The greeting's start button, then the lobby's home screen.
void StartFromTheGreeting(Trip& trip) {
    JourneyGame& game = trip.game;
    ASSERT_TRUE(game.Until([&] { return game.Shows(Greeting(trip.place.player)); }, "the greeting"));
    EXPECT_TRUE(game.Shows("SELAMAT BERMAIN"));
    EXPECT_FALSE(game.Shows(kPlayGames)) << "the sign-in buttons went with the greeting";
    ASSERT_TRUE(game.Press("MULAI"));
    ASSERT_TRUE(game.Until([&] { return game.SceneName() == SceneList::MainMenu; }, "the lobby's scene"));
    ASSERT_TRUE(game.UntilMenu(""));
    for (const char* choice : {"ZORVIK", "KOMPETISI", "GARASI"}) {
        EXPECT_NE(game.ButtonLabelled(choice), nullptr) << "the home screen offers " << choice;
    }
}

}  // namespace

void SignInAsNewPlayer(Trip& trip) {
    JourneyGame& game = trip.game;
    ASSERT_TRUE(game.Until([&] { return game.Shows(kPlayGames); }, "the sign-in buttons"));
    EXPECT_TRUE(game.Shows("Saya menyetujui"));
    EXPECT_EQ(game.ButtonLabelled("MASUK DENGAN APPLE"), nullptr) << "no Apple sign-in here";
    EXPECT_FALSE(game.Shows("MULAI"));

    // The terms are not ticked: the notice asks first, and its link opens the full terms.
    ASSERT_TRUE(game.Press(kPlayGames));
    ASSERT_TRUE(game.Until([&] { return game.Shows("PERSETUJUAN"); }, "the terms notice"));
    ASSERT_TRUE(game.Press("SYARAT"));
    ASSERT_TRUE(game.Until([&] { return game.ButtonLabelled("TUTUP") != nullptr; }, "the full terms"));
    ASSERT_TRUE(game.Press("TUTUP"));
    // Waiting for the close button to go, as well as for the notice, keeps the next press from
    // coming while the full terms are still open.
    ASSERT_TRUE(game.Until([&] { return !game.Shows("TUTUP") && game.Shows("PERSETUJUAN"); }, "back on the notice"));
    // Accepting on the notice carries the sign-in on by itself; the Play Games button is not
    // pressed a second time.
    ASSERT_TRUE(game.Press("MASUK"));
    StartFromTheGreeting(trip);
}

void ComeBack(Trip& trip) {
    JourneyGame& game = trip.game;
    // Signed in by the game itself: no sign-in button to press, no terms to accept.
    bool askedAgain = false;
    ASSERT_TRUE(game.Until(
        [&] {
            // Once set, the flag stays set, so a sign-in button or notice that shows on one poll
            // and is gone by the greeting still counts.
            askedAgain = askedAgain || game.Shows(kPlayGames) || game.Shows("PERSETUJUAN");
            return game.Shows(Greeting(trip.place.player));
        },
        "the greeting of a returning player"));
    EXPECT_FALSE(askedAgain) << "a returning player was asked to sign in again";
    StartFromTheGreeting(trip);
}

}  // namespace Zorvik::Journey
