/*
 * Plays the garage in two lives: one leg picks a car variant and a paint and checks the tabs and
 * the stored modification, the other looks whether both choices still show. Both reach a page by
 * pressing its header tab and waiting for the menu path. The first leg goes back home by itself,
 * while the second has to start on the home screen and returns there.
 */
#include <gtest/gtest.h>

#include "framework/input/TabButton.h"
#include "localdata/PersistentLocalData.h"
#include "tests/journey/JourneyLegs.h"

namespace Zorvik::Journey {
namespace {

using LocalData::PersistentLocalData;

// Whether the tab under the label shows as the chosen one.
bool Chosen(JourneyGame& game, const std::string& label) {
    // A label that is not on screen, or whose reacting object carries no TabButton, counts as not
    // chosen.
    Engine::GameObject* button = game.ButtonLabelled(label);
    const auto* tab = button ? button->GetComponent<Quillfen::Input::TabButton>() : nullptr;
    return tab && tab->Selected();
}

// The garage's page behind the header tab, once it shows.
bool OpenPage(JourneyGame& game, const std::string& tab, const std::string& path) {
    return game.Press(tab) && game.UntilMenu(path);
}

}  // namespace

void Garage(Trip& trip) {
    JourneyGame& game = trip.game;
    BackToHome(trip);
    // A failed ASSERT in BackToHome returns from that function alone, so the leg has to look for
    // it before going on.
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(game.Press("GARASI"));
    // The prefix is enough, so the wait holds whichever garage page opens first.
    ASSERT_TRUE(game.Until([&] { return game.MenuPath().starts_with("kustomisasi"); }, "the garage"));
    ASSERT_TRUE(OpenPage(game, "MOBIL", "kustomisasi/carmodel"));
    EXPECT_TRUE(Chosen(game, "Quen XR")) << "a new player drives the first variant";
    ASSERT_TRUE(game.Press("Quen Lumo"));
    EXPECT_TRUE(game.Until([&] { return Chosen(game, "Quen Lumo"); }, "the second variant chosen"));
    EXPECT_FALSE(Chosen(game, "Quen XR"));
    EXPECT_EQ(PersistentLocalData::Modification().model, CarId::QuenLumo) << "stored at once";

    ASSERT_TRUE(OpenPage(game, "WARNA", "kustomisasi/carcolor"));
    ASSERT_TRUE(game.Press("Red"));
    EXPECT_TRUE(game.Until([&] { return Chosen(game, "Red"); }, "the red paint chosen"));
    EXPECT_EQ(PersistentLocalData::Modification().bodyColor, "Red");
}

void GarageKept(Trip& trip) {
    JourneyGame& game = trip.game;
    ASSERT_TRUE(game.Press("GARASI"));
    ASSERT_TRUE(game.Until([&] { return game.MenuPath().starts_with("kustomisasi"); }, "the garage"));
    ASSERT_TRUE(OpenPage(game, "MOBIL", "kustomisasi/carmodel"));
    EXPECT_TRUE(Chosen(game, "Quen Lumo")) << "the variant chosen before the restart";
    ASSERT_TRUE(OpenPage(game, "WARNA", "kustomisasi/carcolor"));
    EXPECT_TRUE(Chosen(game, "Red")) << "the paint chosen before the restart";
    BackToHome(trip);
}

}  // namespace Zorvik::Journey
