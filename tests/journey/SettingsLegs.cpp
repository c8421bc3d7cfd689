/*
 * Changes two settings through the menus and, in a later leg, checks that both were kept. The
 * first leg switches the music off and picks another control scheme, checking the stored record as
 * well as the screen. The second only looks, so it needs the first to have run before it on the
 * same player data. Both end on the home screen.
 */
#include <gtest/gtest.h>

#include "framework/input/Button.h"
#include "framework/input/ToggleButton.h"
#include "localdata/ControllerType.h"
#include "localdata/PersistentLocalData.h"
#include "tests/journey/JourneyLegs.h"

namespace Zorvik::Journey {
namespace {

using LocalData::PersistentLocalData;

constexpr const char* kScheme = "D-Pad";  // the scheme the player picks

// A missing toggle also reads as off, so a wait for "off" means something only after the music was
// seen on.
bool MusicOn(JourneyGame& game) {
    Engine::GameObject* toggle = game.Named("MusicToggle");
    const auto* button = toggle ? toggle->GetComponent<Quillfen::Input::ToggleButton>() : nullptr;
    return button && button->Value;
}

// The chosen scheme's button takes no presses (it is chosen already).
bool SchemeChosen(JourneyGame& game, const std::string& scheme) {
    Engine::GameObject* object = game.ButtonLabelled(scheme);
    const auto* button = object ? object->GetComponent<Quillfen::Input::Button>() : nullptr;
    return button && !button->Active();
}

// An ASSERT leaves only this helper, not the leg that called it; callers therefore test
// HasFatalFailure before they go on.
void OpenSettings(Trip& trip) {
    JourneyGame& game = trip.game;
    ASSERT_TRUE(game.PressNamed("SettingsButton"));
    // Any settings page will do here, since the menu may open on another one; the sound page is
    // then chosen by its tab.
    ASSERT_TRUE(game.Until([&] { return game.MenuPath().starts_with("settings"); }, "the settings"));
    if (game.MenuPath() != "settings/sound") {
        ASSERT_TRUE(game.Press("SUARA"));
    }
    ASSERT_TRUE(game.UntilMenu("settings/sound"));
    EXPECT_TRUE(game.Shows("Musik"));
}

}  // namespace

void Settings(Trip& trip) {
    JourneyGame& game = trip.game;
    BackToHome(trip);
    if (::testing::Test::HasFatalFailure()) return;
    OpenSettings(trip);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(MusicOn(game));
    ASSERT_TRUE(game.PressNamed("MusicToggle"));
    EXPECT_TRUE(game.Until([&] { return !MusicOn(game); }, "the music switched off"));
    EXPECT_FALSE(PersistentLocalData::Settings().bgm);

    ASSERT_TRUE(game.Press("KONTROL"));
    ASSERT_TRUE(game.UntilMenu("settings/controls"));
    EXPECT_TRUE(SchemeChosen(game, "Keyboard")) << "a new player at a keyboard starts with it";
    ASSERT_TRUE(game.Press(kScheme));
    EXPECT_TRUE(game.Until([&] { return SchemeChosen(game, kScheme); }, "the d-pad chosen"));
    // The schemes exclude each other: choosing one must free the button of the other.
    EXPECT_FALSE(SchemeChosen(game, "Keyboard"));
    EXPECT_EQ(PersistentLocalData::Settings().controlType, static_cast<int>(ControllerType::DPad));
    BackToHome(trip);
}

// Starts by pressing the settings button, so the game must already be on its home screen.
void SettingsKept(Trip& trip) {
    JourneyGame& game = trip.game;
    OpenSettings(trip);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_FALSE(MusicOn(game)) << "the music stayed off";
    ASSERT_TRUE(game.Press("KONTROL"));
    ASSERT_TRUE(game.UntilMenu("settings/controls"));
    EXPECT_TRUE(SchemeChosen(game, kScheme)) << "the scheme chosen before the restart";
    BackToHome(trip);
}

}  // namespace Zorvik::Journey
