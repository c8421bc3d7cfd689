// The lobby's frame: the manager's pacing and quit question, the header's presets and touch
// block, and the background's pictures, in the real main-menu scene.
#include <string>

#include "content/screens/lobby/LobbyBackgrounds.h"
#include "driving/scene/ZorvikUtility.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "screens/lobby/Background.h"
#include "screens/lobby/HeaderController.h"
#include "screens/lobby/HomeController.h"
#include "screens/lobby/LobbyMenuManager.h"
#include "screens/popups/ConfirmationPopup.h"
#include "tests/screens/lobby/LobbyFixture.h"

namespace LobbyTests {
namespace {

using Quillfen::Menu::MenuManager;
using Zorvik::Menu::Background;
using Zorvik::Menu::HeaderController;
using Zorvik::Menu::LobbyMenuManager;

// Drives the real main-menu scene and checks the frame round the menus: pacing, header, background
// and quit question. SetUp signs a player in before it loads the scene, because the greeting
// carries that player's name, and then looks up the header and background that the tests read
// directly. Some tests act by taps and the Escape key, which need frames to pass before the result
// can be read. Others call OnMenuChanged or SetBackground on the component itself, so that the
// menu manager stays on the root and one rule is watched alone.
class LobbyFrame : public LobbyTest {
protected:
    // Key down and key up go into separate frames, so the press lasts a whole frame. The two
    // frames after it let a popup open or a menu change before the caller looks.
    void PressBack() {
        rt->Module<Engine::InputSystem>().QueueKeyDown(Engine::KeyCode::Escape);
        Frame();
        rt->Module<Engine::InputSystem>().QueueKeyUp(Engine::KeyCode::Escape);
        Frames(2);
    }
    // The base SetUp comes first, so a backend that did not start is reported before anything
    // talks to it.
    void SetUp() override {
        LobbyTest::SetUp();
        SignIn("frame-rina");
        OpenLobby();
        header = FindComponent<HeaderController>();
        background = FindComponent<Background>();
        ASSERT_NE(header, nullptr);
        ASSERT_NE(background, nullptr);
    }
    // Both are borrowed from the loaded scene and looked up anew for each test, since gtest builds
    // a new fixture object every time.
    HeaderController* header = nullptr;
    Background* background = nullptr;
};

TEST_F(LobbyFrame, TheLobbyStartsOnItsRootWithThePlayersGreetingAt30FramesWithoutVsync) {
    EXPECT_EQ(rt->Time().targetFrameRate, LobbyMenuManager::kTargetFrameRate);
    EXPECT_EQ(rt->Time().vSyncCount, 0);
    EXPECT_EQ(header->ShownPreset(), 0);
    // The name comes from SignIn, which stored it with SetUserName.
    EXPECT_EQ(header->profileNameText->GetText(), "Selamat Datang, frame-rina");
    EXPECT_EQ(background->Current(), "Home");
    EXPECT_TRUE(background->CurrentlyHome());
    EXPECT_TRUE(FindComponent<Zorvik::Menu::HomeController>()->gameObject().ActiveSelf());
    EXPECT_FALSE(header->backCanvas->ActiveSelf());
}

TEST_F(LobbyFrame, AMenuShowsTheBackButtonAndItsTitleAndBackReturnsToTheRoot) {
    Tap("QuickRace");
    EXPECT_EQ(MenuManager::Instance()->CurrentPath(), "stageselect");
    EXPECT_EQ(header->ShownPreset(), 1);
    EXPECT_EQ(header->subMenuTitle->GetText(), "Pilih Track");
    EXPECT_TRUE(header->backCanvas->ActiveSelf());
    EXPECT_FALSE(header->profileCanvas->ActiveSelf());
    EXPECT_FALSE(FindComponent<Zorvik::Menu::HomeController>()->gameObject().ActiveSelf());
    EXPECT_EQ(background->Current(), "Home");  // stage select keeps the picture
    // 20 frames at 1/30 s are about 0.67 s, longer than the half second for which the header
    // refuses touches after a menu change. A tap on the back button before that would do nothing.
    Frames(20);
    Tap("BackButton");
    EXPECT_TRUE(MenuManager::Instance()->CurrentPath().empty());
    EXPECT_EQ(header->ShownPreset(), 0);
    EXPECT_EQ(header->subMenuTitle->GetText(), "");
}

TEST_F(LobbyFrame, TheHeaderTakesTouchesAgainHalfASecondAfterTheFirstOfTwoChanges) {
    // Without this wait the block from the start could still run, and the times below would not
    // count from the first change.
    rt.Seconds(0.6f, 0.05f);  // the block of the lobby's own start has ended
    ASSERT_TRUE(header->TakesTouches());
    header->OnMenuChanged("stageselect");
    EXPECT_FALSE(header->TakesTouches());
    rt.Frames(6, 0.05f);  // 0.3 s
    // This second change comes at 0.3 s. If it started the block afresh, touches would return only
    // at 0.8 s and the last check, at 0.55 s, would fail.
    header->OnMenuChanged("");
    EXPECT_FALSE(header->TakesTouches());
    rt.Frames(3, 0.05f);  // 0.45 s after the first change
    EXPECT_FALSE(header->TakesTouches());
    rt.Frames(2, 0.05f);  // 0.55 s
    EXPECT_TRUE(header->TakesTouches());
}

TEST_F(LobbyFrame, TheBackgroundSwapsImagesOnlyForANewPicture) {
    // Two images take turns, and CurrentlyA tells which one is on show. This keeps the one shown
    // before the change, to see it hidden later.
    Engine::UI::Image* first = background->CurrentlyA() ? background->imageA.Get() : background->imageB.Get();
    EXPECT_EQ(first->color.a, 1.0f);
    const bool side = background->CurrentlyA();
    // Neither call may swap: "settings" chooses no picture of its own, and "Home" is the picture
    // already shown.
    background->OnMenuChanged("settings");
    background->SetBackground("Home");
    EXPECT_EQ(background->CurrentlyA(), side);
    background->OnMenuChanged("profile/overview");
    EXPECT_NE(background->CurrentlyA(), side);
    EXPECT_EQ(background->Current(), "Profile");
    Engine::UI::Image* shown = background->CurrentlyA() ? background->imageA.Get() : background->imageB.Get();
    EXPECT_EQ(shown->color.a, 1.0f);
    // No frame has passed since the change, so the old image must be fully transparent as soon as
    // OnMenuChanged returns.
    EXPECT_EQ(first->color.a, 0.0f);
    EXPECT_NE(shown->GetSprite(), nullptr);
    EXPECT_FALSE(background->CurrentlyHome());
}

// The pictures are painted when a lobby first shows them: each must then be the whole picture,
// pixel for pixel what painting it anew gives.
TEST_F(LobbyFrame, EveryBackgroundShownIsTheWholePaintedPicture) {
    // The paths give Home, Profile and Result in turn. The first asks for the picture already on
    // show, so it checks the one painted at the start.
    for (const char* path : {"", "profile/overview", "result"}) {
        background->OnMenuChanged(path);
        Frame();
        // The side is read after the change, because a new picture lands on the other image.
        Engine::UI::Image* shown = background->CurrentlyA() ? background->imageA.Get() : background->imageB.Get();
        ASSERT_NE(shown->GetSprite(), nullptr) << path;
        const auto& texture = shown->GetSprite()->texture;
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_EQ(texture->name, background->Current()) << path;
        EXPECT_EQ(texture->width, Zorvik::Content::LobbyBackgrounds::kWidth) << path;
        EXPECT_EQ(texture->height, Zorvik::Content::LobbyBackgrounds::kHeight) << path;
        EXPECT_TRUE(texture->pixels == Zorvik::Content::LobbyBackgrounds::Paint(background->Current())->pixels) << path;
    }
    EXPECT_EQ(background->Current(), "Result");
}

TEST_F(LobbyFrame, TheBackgroundSpansTheWidthOfAWideScreenAndTheHeightOfANarrowOne) {
    struct Case {
        Engine::Vector2 screen;
        const char* picture;
        bool acrossWidth;
    };
    // The lobby starts on Home, and each case asks for a picture not yet shown, since a repeat
    // would not swap images. The screens are about 2.22 and 1.78 times as wide as high.
    for (const Case& c : {Case{{2400.0f, 1080.0f}, "Result", true}, Case{{1920.0f, 1080.0f}, "Profile", false}}) {
        Engine::UI::UISystem::Current().SetScreenSize(c.screen);
        // Read before the change: the new picture goes to the image not on show, so it lands on B
        // when A is current.
        const bool toB = background->CurrentlyA();
        background->SetBackground(c.picture);
        Engine::UI::Image* image = toB ? background->imageB.Get() : background->imageA.Get();
        auto& rect = image->rectTransform();
        // Each image has a size constant of its own, so the expected extent depends on the side
        // that took the picture.
        const float size = toB ? Background::kSizeB : Background::kSizeA;
        if (c.acrossWidth) {
            // Anchors from 0 to 1 with a size delta of 0 stretch the image over its parent's
            // width, and the height stays at the fixed size. The other case is the same with the
            // axes exchanged.
            EXPECT_EQ(rect.AnchorMin(), (Engine::Vector2{0.0f, 0.5f}));
            EXPECT_EQ(rect.AnchorMax(), (Engine::Vector2{1.0f, 0.5f}));
            EXPECT_EQ(rect.SizeDelta(), (Engine::Vector2{0.0f, size}));
        } else {
            EXPECT_EQ(rect.AnchorMin(), (Engine::Vector2{0.5f, 0.0f}));
            EXPECT_EQ(rect.AnchorMax(), (Engine::Vector2{0.5f, 1.0f}));
            EXPECT_EQ(rect.SizeDelta(), (Engine::Vector2{size, 0.0f}));
        }
    }
}

TEST_F(LobbyFrame, BackOnTheRootAsksBeforeQuittingAndCancelKeepsTheGameRunning) {
    auto& platform = rt->Module<Engine::Platform>();
    PressBack();
    // The cast gives null both when no popup is open and when the top one is of another type, so
    // one check covers the two.
    auto* question = dynamic_cast<Zorvik::Menu::ConfirmationPopup*>(MenuManager::Instance()->TopPopup());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->message->GetText(), "APAKAH ANDA YAKIN INGIN KELUAR DARI GAME?");
    EXPECT_EQ(question->confirmText->GetText(), "KELUAR");
    EXPECT_EQ(question->cancelText->GetText(), "BATAL");
    Tap(question->cancelButton->gameObject());
    Frames(2);
    EXPECT_EQ(MenuManager::Instance()->PopupCount(), 0u);
    EXPECT_FALSE(platform.QuitRequested());

    // Confirmed, the game quits.
    PressBack();
    // Looked up again because the first question was closed by its cancel button, and the old
    // pointer must not be used for this one.
    question = dynamic_cast<Zorvik::Menu::ConfirmationPopup*>(MenuManager::Instance()->TopPopup());
    ASSERT_NE(question, nullptr);
    Tap(question->confirmButton->gameObject());
    Frames(2);
    // The request is only recorded by the platform, so the test program runs on and can read it.
    EXPECT_TRUE(platform.QuitRequested());
}

TEST_F(LobbyFrame, TheQuitQuestionShowsOverAnErrorPopup) {
    // The error popup stays open underneath: the count goes from 1 to 2, and the question must be
    // the one on top.
    auto error = MenuManager::ShowPopup<int>("error", {std::string("Network Error 500 : Internal Server Error")});
    Frames(2);
    ASSERT_EQ(MenuManager::Instance()->PopupCount(), 1u);
    auto question = MenuManager::ShowPopup<int>(
        "confirmation",
        {std::string("APAKAH ANDA YAKIN INGIN KELUAR DARI GAME?"), std::string("KELUAR"), std::string("BATAL")});
    Frames(2);
    EXPECT_EQ(MenuManager::Instance()->PopupCount(), 2u);
    EXPECT_NE(dynamic_cast<Zorvik::Menu::ConfirmationPopup*>(MenuManager::Instance()->TopPopup()), nullptr);
}

TEST_F(LobbyFrame, TestAidsAnswerOnlyInDeveloperMode) {
    auto* manager = dynamic_cast<LobbyMenuManager*>(MenuManager::Instance());
    ASSERT_NE(manager, nullptr);
    // Nothing here writes the ZORVIK_DEVELOPER file that the developer-mode test in PlayThrough
    // puts into the data folder, so both aids must return false and open nothing.
    EXPECT_FALSE(manager->ShowPopup());
    EXPECT_FALSE(manager->UnlockAllStage());
    EXPECT_EQ(MenuManager::Instance()->PopupCount(), 0u);
}

}  // namespace
}  // namespace LobbyTests
