// The garage, the profile and the settings reached as a player reaches them: from the real
// main-menu scene's home screen and header, over the real local backend.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "screens/garage/ModificationController.h"
#include "screens/profile/OverviewController.h"
#include "screens/settings/SoundController.h"
#include "tests/screens/lobby/LobbyFixture.h"

namespace LobbyTests {
namespace {

using Quillfen::Menu::MenuManager;

class LobbyMenus : public LobbyTest {
protected:
    std::string Path() { return MenuManager::Instance()->CurrentPath(); }
    void Back() {
        auto& input = rt->Module<Engine::InputSystem>();
        input.QueueKeyDown(Engine::KeyCode::Escape);
        Frame();
        input.QueueKeyUp(Engine::KeyCode::Escape);
        Frames(20);
    }
};

TEST_F(LobbyMenus, HomeAndHeaderOpenTheGarageTheProfileAndTheSettings) {
    SignIn("putri");
    OpenLobby();
    ASSERT_TRUE(Until([&] { return Path().empty(); }));

    Tap("Modification");
    ASSERT_TRUE(Until([&] { return Path() == "kustomisasi/carmodel"; }));
    Frames(20);
    auto* garage = Zorvik::Menu::ModificationController::instance();
    ASSERT_NE(garage, nullptr);
    EXPECT_NE(garage->carPreview.Get(), nullptr);  // the stored car on the turntable
    Back();
    EXPECT_TRUE(Until([&] { return Path().empty(); }));
    Frames(30);

    Tap("SettingsButton");
    ASSERT_TRUE(Until([&] { return Path() == "settings/sound"; }));
    Frames(20);
    EXPECT_NE(FindComponent<Zorvik::Menu::SoundController>(), nullptr);
    Tap("BackButton");
    EXPECT_TRUE(Until([&] { return Path().empty(); }));
    Frames(30);  // the header takes touches again once its change has settled

    // A new player: the profile asks for the registration form.
    Tap("ProfileButton");
    ASSERT_TRUE(Until([&] { return Path() == "profile/overview"; }));
    auto* overview = FindComponent<Zorvik::Menu::OverviewController>();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(
        Until([&] { return overview->registrationObj->ActiveSelf() && !overview->loadingController->IsShown(); }));
    EXPECT_FALSE(overview->overviewObj->ActiveSelf());
}

}  // namespace
}  // namespace LobbyTests
