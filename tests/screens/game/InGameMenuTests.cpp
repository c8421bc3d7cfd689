/*
 * Plays the loaded driving scene through its menus, from the start lights over pause, settings and
 * finish to the result, restart and lobby, and checks that screen, time scale, run clock and car
 * agree at each stage. Input goes through button presses and keys, and time passes only in frames
 * of 1/60 s, so frame counts stand for exact delays. The server is unreachable, so the result
 * screen's post ends in failure. Several tests act inside the half second between the finish and
 * the result, where a pending result could still appear over a later state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "driving/car/CarController.h"
#include "driving/core/DriftScoreManager.h"
#include "driving/core/ResetManager.h"
#include "driving/input/InputManager.h"
#include "driving/scene/LoadingManager.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Promise.h"
#include "engine/ui/Text.h"
#include "framework/menu/IPopupController.h"
#include "screens/game/GameTexts.h"
#include "screens/game/PauseUIController.h"
#include "screens/game/PostResultUIManager.h"
#include "screens/game/ResultUIManager.h"
#include "tests/facade/ScriptedErrorHandler.h"
#include "tests/screens/game/GameSceneFixture.h"

namespace Zorvik::ScreenTests {
namespace {

using Menu::Game::GameTexts;

// The requirement popup as the test sees it: what it was shown with, and its answer.
class RecordedRequirementPopup : public Engine::Behaviour, public Quillfen::Menu::IPopupController<int> {
public:
    // Static, so a test can set the answer before the popup exists and read the data without
    // holding the object.
    inline static Quillfen::Menu::MenuData lastData;
    // 1 confirms the requirement; the test below also uses -1, which does not free the start.
    inline static int answer = -1;

    std::string Path() const override { return "stagerequirement"; }
    int Priority() const override { return 50; }
    // The returned task stays pending until Close, so whoever awaits it is held for as long as the
    // popup is open.
    Engine::Task<int> Show(const Quillfen::Menu::MenuData& data) override {
        lastData = data;
        return promise.GetTask();
    }
    void Hide() override {}
    void Unhide() override {}
    void Close() override {
        // The answer is given before the object is destroyed, because the promise is a member of
        // it.
        promise.TrySetResult(answer);
        Engine::Runtime::Current().Destroy(gameObject());
    }

private:
    Engine::Promise<int> promise;
};

class InGameMenus : public GameSceneFixture {
protected:
    // Load contains ASSERTs. Run from SetUp, a failure there makes the framework skip the test
    // body, which would otherwise use null pointers.
    void SetUp() override { Load(); }

    // Null if the run's car is of another type; the tests use the result unchecked, so the scene
    // has to hold a CarController.
    Car::CarController* Car() const { return dynamic_cast<Car::CarController*>(run->Car()); }
    // A missing input manager or controller object counts as not shown.
    bool ControlsShown() const {
        const auto* input = Input::InputManager::Instance();
        return input && input->ControllerObject() && input->ControllerObject()->ActiveSelf();
    }
    // Runs frames until the result screen's post has ended (the backend here is down).
    Menu::ResultUIManager* AwaitPostEnded() {
        Menu::ResultUIManager* result = Menu::ResultUIManager::Instance();
        // At most 3600 frames, one minute of play. The loop may therefore end while the post is
        // still going, and it returns null without a result screen, so callers check both pointer
        // and state.
        for (int i = 0; i < 60 * 60 && result && result->State() == Menu::ResultUIManager::PostState::Posting; ++i) {
            Frames(1);
        }
        return result;
    }
};

TEST_F(InGameMenus, TheResultOpensHalfASecondAfterTheFinishAtTimeScaleZeroAndLaterPenaltiesDoNotCount) {
    PlayUntilRunning();
    // Hit while the clock still runs, so this penalty counts and appears as "0:05" on the result.
    run->AddTime(5.0f);
    EXPECT_FLOAT_EQ(menus->totalPenaltyTime, 5.0f);
    Frames(3);
    Finish();
    // Kept to show that the hit after the finish leaves the final time as it was.
    const Engine::TimeSpan final = run->FinalTimeSpan();
    EXPECT_FALSE(run->IsTimeMoving());
    Frames(12);  // 0.2 s after the finish a cone is hit
    run->AddTime(5.0f);
    // Also calls the menu's handler directly, so the total must be protected there and not only in
    // AddTime.
    menus->OnPenaltyHit(5.0f);
    EXPECT_FLOAT_EQ(menus->totalPenaltyTime, 5.0f);
    EXPECT_EQ(run->FinalTimeSpan(), final);
    // 12 + 16 = 28 frames, just under the 30 that make half a second; the next three take it to
    // 31.
    Frames(16);  // 0.467 s
    EXPECT_EQ(Path(), "");
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Frames(3);  // 0.517 s
    EXPECT_EQ(Path(), "result");
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(run->carCameraObj->ActiveSelf());
    EXPECT_FALSE(ControlsShown());
    EXPECT_FALSE(hud->hud->ActiveSelf());
    auto* result = Menu::ResultUIManager::Instance();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->yourTimeTxt->GetText(), GameTexts::ResultTime(final));
    EXPECT_EQ(result->bestTimeTxt->GetText(), "No Best Time Yet");
    EXPECT_EQ(result->totalDriftTimeTxt->GetText(), "0");
    EXPECT_EQ(result->penaltyTimeTxt->GetText(), "0:05");
    EXPECT_EQ(result->headerText->GetText(), "Hasil Zorvik");
    EXPECT_EQ(result->trackNameTxt->GetText(), run->trackSpawner->GetCurrentTrackName());
    // The way on stays closed while the post is still running.
    EXPECT_FALSE(result->nextBtn->Active());
}

// The result has to compare with the record as it stood before the finish, or a new best time
// would be compared with itself.
TEST_F(InGameMenus, TheBestTimeIsTheStageRecordBeforeThisRun) {
    ASSERT_TRUE(
        LocalData::PersistentLocalData::SetBestTime(Engine::TimeSpan::FromSeconds(40.0), Stage::StageId::STG101).Ok());
    struct Case {
        double final;
        bool newRecord;
    };
    // The old record comes back in both cases; only the flag depends on the final time: 35 s beats
    // 40 s, 45 s does not.
    for (const Case& c : {Case{35.0, true}, Case{45.0, false}}) {
        const auto [best, isNew] = Menu::GameMenuManager::PreviousBest(Engine::TimeSpan::FromSeconds(c.final));
        EXPECT_EQ(best, Engine::TimeSpan::FromSeconds(40.0));
        EXPECT_EQ(isNew, c.newRecord) << c.final;
    }
    PlayUntilRunning();
    Finish();
    Frames(32);
    ASSERT_EQ(Path(), "result");
    // This run lasts far less than 40 s and so beats the record, yet the screen shows the old one.
    EXPECT_EQ(Menu::ResultUIManager::Instance()->bestTimeTxt->GetText(), "00:40:000");
    // A competition run has no local record.
    ASSERT_TRUE(driver.rt->Prefs().SetInt("GameModeNow", 1).Ok());
    // With no record to compare, the best time is the "none yet" value and the run counts as a new
    // best.
    EXPECT_EQ(Menu::GameMenuManager::PreviousBest(Engine::TimeSpan::FromSeconds(35.0)),
              std::make_pair(Engine::TimeSpan::MaxValue(), true));
}

TEST_F(InGameMenus, ARestartInsideTheHalfSecondShowsNoResultOverTheFreshRun) {
    PlayUntilRunning();
    Finish();
    // A quarter of a second, half of the delay before the result.
    Frames(15);
    Press(hud->resetBtn.Get());
    // Long enough to pass the moment when the old result would have been due.
    Frames(60);
    EXPECT_EQ(Path(), "");
    // Looks for the object itself, since a result screen could exist without being the current
    // path.
    EXPECT_EQ(Find<Menu::ResultUIManager>(), nullptr);
    EXPECT_FALSE(menus->IsRunFinished());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(ControlsShown());
    // The fresh run finishes with its own result.
    PlayUntilRunning();
    Finish();
    Frames(32);
    EXPECT_EQ(Path(), "result");
}

TEST_F(InGameMenus, ALobbyReturnInsideTheHalfSecondShowsNoResultWhileTheLobbyLoads) {
    PlayUntilRunning();
    Finish();
    // 27 frames and the two of the press make 29, or 0.483 s, so the due moment falls into the
    // lobby's loading.
    Frames(27);  // the result would be due while the lobby loads
    Press(hud->mainMenuBtn.Get());
    bool resultSeen = false;
    // Looks on each frame, because a result that appears and goes with the scene would be missed
    // by one check at the end.
    for (int i = 0; i < 600 && driver.rt->Scenes().ActiveScene().Name() != "MainMenu"; ++i) {
        Frames(1);
        resultSeen = resultSeen || Find<Menu::ResultUIManager>() != nullptr;
    }
    EXPECT_EQ(driver.rt->Scenes().ActiveScene().Name(), "MainMenu");
    // One more second in the lobby, for a result that outlived the scene change.
    Frames(60);
    resultSeen = resultSeen || Find<Menu::ResultUIManager>() != nullptr;
    EXPECT_FALSE(resultSeen);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// The time scale is zero while these screens are open, so presses and fades must not depend on
// scaled time, and the restart has to bring back all that the finish switched off.
TEST_F(InGameMenus, NextAndRestartTakeTouchesAtTimeScaleZeroAndTheRestartRunsTheStageAgain) {
    PlayUntilRunning();
    // Gives the run a penalty, so that the zero total after the restart shows a real reset.
    run->AddTime(5.0f);
    Finish();
    Frames(32);
    ASSERT_EQ(Path(), "result");
    // The next button can be pressed only once the post has ended.
    Menu::ResultUIManager* result = AwaitPostEnded();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->State(), Menu::ResultUIManager::PostState::NotPosted);
    EXPECT_EQ(result->statusTxt->GetText(), Menu::ResultUIManager::kNotPosted);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Press(result->nextBtn.Get());
    Frames(40);  // the fade runs on real time
    ASSERT_EQ(Path(), "postresult");
    auto* post = Find<Menu::PostResultUIManager>();
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->gameModeText->GetText(), "ZORVIK");
    EXPECT_TRUE(post->restartBtn->gameObject().ActiveSelf());
    EXPECT_TRUE(post->trackSelectionBtn->gameObject().ActiveSelf());
    Press(post->restartBtn.Get());
    Frames(40);
    // An empty stack means that no menu is left open over the fresh run.
    EXPECT_TRUE(menus->MenuStack().empty());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(menus->totalPenaltyTime, 0.0f);
    EXPECT_TRUE(ControlsShown());
    EXPECT_TRUE(hud->hud->ActiveSelf());
    // The restart goes back to before the lights, so the clock and car are not free yet.
    EXPECT_FALSE(Core::StartManager::IsGamePlaying);
    EXPECT_TRUE(run->carCameraObj->ActiveSelf());
    PlayUntilRunning();
    EXPECT_TRUE(run->IsTimeMoving());
    Finish();
    Frames(32);
    EXPECT_EQ(Path(), "result");
}

// Resuming must bring back the state before the pause, not simply start everything: during the
// lights the clock and car were still held.
TEST_F(InGameMenus, ResumeDuringTheStartLightsKeepsTheCarFrozen) {
    // Waits for the camera sequence to end; the half second after it lands in the countdown,
    // before play begins.
    for (int i = 0; i < 3600 && Core::StartManager::IsCinematic; ++i) Frames(1);
    Frames(30);  // the lights are counting
    ASSERT_FALSE(Core::StartManager::IsGamePlaying);
    Press(hud->pausedBtn.Get());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Frames(40);
    ASSERT_EQ(Path(), "pause");
    auto* pause = Find<Menu::PauseUIController>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->headerText->GetText(), "Hasil Zorvik");
    EXPECT_EQ(pause->trackNameTxt->GetText(), run->trackSpawner->GetCurrentTrackName());
    Press(pause->resumeBtn.Get());
    EXPECT_EQ(Path(), "");
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // The time scale is back at 1 so the lights can go on, but freeing clock and car is left to
    // them.
    EXPECT_FALSE(run->IsTimeMoving());
    EXPECT_FALSE(Car()->IsMovable());
    PlayUntilRunning();
    EXPECT_TRUE(run->IsTimeMoving());
    EXPECT_TRUE(Car()->IsMovable());
}

TEST_F(InGameMenus, TheBackKeyOnThePauseMenuResumesTheRun) {
    PlayUntilRunning();
    Press(hud->pausedBtn.Get());
    Frames(40);
    ASSERT_EQ(Path(), "pause");
    EXPECT_FALSE(run->IsTimeMoving());
    driver.Key(Engine::KeyCode::Escape);
    EXPECT_EQ(Path(), "");
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(run->IsTimeMoving());
    EXPECT_TRUE(Car()->IsMovable());
    // Back in the run there is no menu to leave, so the back key is off again.
    EXPECT_FALSE(menus->CanBackEscape());
}

// After the finish the clock and car are stopped for good; a resume that freed them would change a
// final time already taken.
TEST_F(InGameMenus, APauseBetweenTheFinishAndTheResultCannotRestartTheClock) {
    PlayUntilRunning();
    Finish();
    // 0.167 s after the finish, well before the result is due.
    Frames(10);
    Press(hud->pausedBtn.Get());
    Frames(40);
    ASSERT_EQ(Path(), "pause");
    Press(Find<Menu::PauseUIController>()->resumeBtn.Get());
    EXPECT_FALSE(run->IsTimeMoving());
    EXPECT_FALSE(Car()->IsMovable());
    // The pending result is delayed by the pause but not lost: it opens within another half second
    // of play.
    Frames(30);
    EXPECT_EQ(Path(), "result");
}

// The settings have no resume button in this path, so the return to the root menu alone must free
// the run.
TEST_F(InGameMenus, TheInGameSettingsFreezeTheRunAndTheReturnToTheRootGivesItBack) {
    PlayUntilRunning();
    Press(hud->settingBtn.Get());
    Frames(40);
    ASSERT_EQ(Path(), "gamesetting");
    EXPECT_FALSE(run->IsTimeMoving());
    EXPECT_FALSE(Car()->IsMovable());
    EXPECT_FALSE(hud->hud->ActiveSelf());
    Quillfen::Menu::MenuManager::Back();
    Frames(40);
    EXPECT_EQ(Path(), "");
    EXPECT_TRUE(hud->hud->ActiveSelf());
    EXPECT_TRUE(run->IsTimeMoving());
    EXPECT_TRUE(Car()->IsMovable());
}

// Calls the HUD's menu handler directly with each path, without opening the menus, to see what the
// handler alone switches.
TEST_F(InGameMenus, EveryMenuPathHidesTheHudAndFreezesTheRunAndSomeTurnTheBackKeyOff) {
    PlayUntilRunning();
    struct Case {
        const char* path;
        bool hudShown;
        bool backKey;  // with the back key on before
    };
    // The empty path is the run itself: HUD shown, clock and car free, back key off. The two
    // result paths also turn the key off, so a result cannot be left by it.
    for (const Case& c : {Case{"pause", false, true}, Case{"gamesetting", false, true}, Case{"result", false, false},
                          Case{"postresult", false, false}, Case{"", true, false}}) {
        // Everything is switched on before each case, so whatever is off afterwards was turned off
        // by the handler and not by the case before.
        Quillfen::Menu::MenuManager::EnableBackEscape();
        run->EnableTimeMove();
        Car()->SetMovable(true);
        hud->OnMenuChanged(c.path);
        EXPECT_EQ(hud->hud->ActiveSelf(), c.hudShown) << c.path;
        EXPECT_EQ(menus->CanBackEscape(), c.backKey) << c.path;
        // Clock and car follow the same expectation as the HUD: they run only where it is shown.
        EXPECT_EQ(run->IsTimeMoving(), c.hudShown) << c.path;
        EXPECT_EQ(Car()->IsMovable(), c.hudShown) << c.path;
    }
}

TEST_F(InGameMenus, APenaltyAndADriftBonusFlashAndSlideInTheirBanners) {
    PlayUntilRunning();
    run->AddTime(5.0f);
    EXPECT_EQ(hud->timeReduceTxt->GetText(), "<color=#ff0000ff>+ 5</color>");
    EXPECT_TRUE(hud->timeReduceTxt->gameObject().ActiveSelf());
    EXPECT_EQ(hud->timeReduceTxt1->GetText(), "<size=30>penalti</size> <color=#ff0000ff>+ 5s</color>");
    EXPECT_TRUE(hud->isShowReduceText);
    // 40 frames, two thirds of a second, let the banner finish its slide.
    Frames(40);
    EXPECT_NEAR(Engine::UI::RectTransform::Of(hud->timeReduceTxt1->gameObject()).AnchoredPosition().x, -50.0f, 1.0f);
    // 62 frames since the penalty, or 1.03 s, just past the flash's one second.
    Frames(22);  // the flash goes after 1 s
    EXPECT_FALSE(hud->timeReduceTxt->gameObject().ActiveSelf());

    auto* drift = Core::DriftScoreManager::Instance();
    // Raises the event as a running drift would. 220 points are worth 220 / 400 = 0.55 s.
    drift->DriftScoreChanged.Invoke(220.0f);
    EXPECT_EQ(hud->driftScoreTxt->GetText(), "<color=#ff0000ff>220</color> PTS");
    EXPECT_TRUE(hud->isShowDiftText);
    EXPECT_EQ(hud->timeReduceTxt1->GetText(), "<size=30>Drifting Bonus</size> <color=#00FF08>-0.55s</color>");
    // A bonus is time taken off, hence the minus; the flash picks its colour and sign from it.
    run->AddTime(-Core::DriftScoreManager::GetReduceTIme(220.0f));
    EXPECT_EQ(hud->timeReduceTxt->GetText(), "<color=#00FF08>- 0.55</color>");
    Frames(40);
    EXPECT_NEAR(Engine::UI::RectTransform::Of(hud->driftScoreTxt->gameObject()).AnchoredPosition().x, 50.0f, 1.0f);
    // Ends the drift: its points go into the total, and both banners are marked as no longer
    // shown.
    drift->CalculateDriftScore(220.0f);
    EXPECT_EQ(hud->totalDiftPointTxt->GetText(), "<size=25>ZORVIK POINT</size>\n220 PTS");
    EXPECT_FALSE(hud->isShowDiftText);
    EXPECT_FALSE(hud->isShowReduceText);
    // A restart puts the total label back as designed.
    Press(hud->resetBtn.Get());
    EXPECT_EQ(hud->totalDiftPointTxt->GetText(), hud->initialDriftTotalMessage);
}

// Held throttle, then the brake: the speedometer climbs with the car, comes down again through
// numbers it showed before, and reads nought once the car stands.
TEST_F(InGameMenus, TheSpeedometerFollowsTheCarUpAndBackDownToNought) {
    PlayUntilRunning();
    auto& input = driver.Input();
    auto shown = [&] {
        const std::string& text = hud->KPHMeter->GetText();
        // Reads the number after the line break, so "KM/H:\n87" gives 87.
        return std::stoi(text.substr(text.find('\n') + 1));
    };
    input.QueueKeyDown(Engine::KeyCode::W);
    Frames(180);
    input.QueueKeyUp(Engine::KeyCode::W);
    const int top = shown();
    EXPECT_GT(top, 20);
    // The display drops the fraction and can differ slightly from the car's current speed, hence
    // the tolerance.
    EXPECT_NEAR(top, Car()->Speed(), 2.0f);
    input.QueueKeyDown(Engine::KeyCode::S);
    std::vector<int> down;
    // Brakes until the speed is below 1, for ten seconds at most.
    for (int i = 0; i < 600 && Car()->Speed() >= 1.0f; ++i) {
        Frames(1);
        // Stores a reading only when it differs from the last, so the list's size counts changes
        // of the display, not frames.
        if (down.empty() || down.back() != shown()) down.push_back(shown());
    }
    input.QueueKeyUp(Engine::KeyCode::S);
    Frames(60);
    // More than ten different readings show that the display followed the braking and did not
    // freeze or jump to zero.
    EXPECT_GT(down.size(), 10u);
    EXPECT_LT(Car()->Speed(), 1.0f);
    EXPECT_EQ(hud->KPHMeter->GetText(), GameTexts::Speed(0.0f));
}

TEST_F(InGameMenus, TheClockShowsTheRunAndTheNoFlashWhileTheClockIsStopped) {
    PlayUntilRunning();
    Frames(60);
    EXPECT_EQ(hud->timeTxt->GetText(), GameTexts::Clock(run->FinalTimeSpan()));
    run->DisableTimeMove();
    // Hidden first, so a visible flash could come only from the call below.
    hud->timeReduceTxt->gameObject().SetActive(false);
    hud->ShowTimeChange(5.0f);
    EXPECT_FALSE(hud->timeReduceTxt->gameObject().ActiveSelf());
}

TEST_F(InGameMenus, AgainstABackendThatIsDownTheResultTriesThreeTimesTwoRealSecondsApartThenSaysSo) {
    // Created before the finish, so it is in place for the first failed post.
    auto& handler = Engine::GameObject::Create("ErrorHandler").AddComponent<Testing::ScriptedErrorHandler>();
    std::vector<double> shownAt;  // real seconds of each error shown
    // Real time is recorded because the result screen stops the scaled clock, which would show no
    // gap between the tries.
    handler.onShow = [&] { shownAt.push_back(Engine::Time::RealtimeSinceStartup()); };
    PlayUntilRunning();
    Finish();
    Frames(32);
    ASSERT_EQ(Path(), "result");
    Menu::ResultUIManager* result = AwaitPostEnded();
    ASSERT_NE(result, nullptr);
    // The player closes each error popup: the facade gives up, the screen tries again later.
    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_NEAR(shownAt[1] - shownAt[0], 2.0, 0.1);
    EXPECT_NEAR(shownAt[2] - shownAt[1], 2.0, 0.1);
    EXPECT_EQ(result->State(), Menu::ResultUIManager::PostState::NotPosted);
    EXPECT_EQ(result->statusTxt->GetText(), "Hasil balapan tidak dapat dikirim ke server.");
    EXPECT_TRUE(result->nextBtn->Active());
    // Thirty more seconds without another error: after the third try the screen has stopped for
    // good.
    Frames(60 * 30);
    EXPECT_EQ(shownAt.size(), 3u);
    // The lobby still works from the post-result screen.
    Press(result->nextBtn.Get());
    Frames(40);
    ASSERT_EQ(Path(), "postresult");
    Press(Find<Menu::PostResultUIManager>()->lobbyBtn.Get());
    for (int i = 0; i < 600 && driver.rt->Scenes().ActiveScene().Name() != "MainMenu"; ++i) Frames(1);
    EXPECT_EQ(driver.rt->Scenes().ActiveScene().Name(), "MainMenu");
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(InGameMenus, TheRequirementPopupShowsTheStagesTimeOrPointsAndItsConfirmationFreesTheStart) {
    // Registers the recording popup under the template name of the real one, so the menu manager
    // creates it in its place.
    Engine::RegisterTemplate("menu/stagerequirementPopup",
                             Engine::ObjectTemplate{"stagerequirementPopup", [](Engine::GameObject& object) {
                                                        object.AddComponent<RecordedRequirementPopup>();
                                                    }});
    struct Case {
        int stage;
        int difficulty;
        const char* required;  // as the server writes it
        const char* timeText;  // what the popup gets
        float points;
        int answer;
    };
    // Difficulty 1 asks for a time, 2 for points and 3 for both; 7 is unknown and asks for
    // neither. Times reach the popup as plain seconds: "00:02:30" is 2 * 60 + 30 = 150. For
    // difficulty 2 the time stays empty although the server sent one.
    for (const Case& c : {Case{101, 1, "00:02:30", "150", 0.0f, 1}, Case{102, 2, "00:02:00", "", 1800.0f, 1},
                          Case{203, 3, "00:01:45", "105", 3000.0f, -1}, Case{603, 3, "00:01:40", "100", 3500.0f, 1},
                          Case{104, 2, "", "", 0.0f, 1}, Case{105, 7, "00:01:00", "", 0.0f, 1}}) {
        ASSERT_TRUE(driver.rt->Prefs().SetInt("LevelNow", c.stage).Ok());
        ASSERT_TRUE(driver.rt->Prefs().SetString("LevelNameNow", "Nama Trek").Ok());
        // The function is a coroutine, and its copy of the case lives in the stored function
        // object, so that must not be replaced before the task has finished.
        menus->requirementSource =
            [c](int stage) -> Engine::Task<std::optional<Menu::GameMenuManager::StageRequirement>> {
            EXPECT_EQ(stage, c.stage);
            co_return Menu::GameMenuManager::StageRequirement{c.difficulty, c.required};
        };
        // Cleared for each case, since an earlier confirmation leaves it true.
        Core::StartManager::FinishPopup = false;
        RecordedRequirementPopup::answer = c.answer;
        // The task is held because it ends only when the popup is answered, which happens further
        // down.
        Engine::Task<void> shown = menus->ShowStageRequirementPopup();
        Frames(2);
        ASSERT_EQ(menus->PopupCount(), 1u) << c.stage;
        const auto& data = RecordedRequirementPopup::lastData;
        // The popup gets its values by position, so count, order and exact types matter: any_cast
        // throws if, say, a double is passed for the float.
        ASSERT_EQ(data.size(), 5u);
        EXPECT_EQ(std::any_cast<int>(data[0]), c.stage);
        EXPECT_EQ(std::any_cast<std::string>(data[1]), c.timeText) << c.stage;
        EXPECT_EQ(std::any_cast<float>(data[2]), c.points) << c.stage;
        EXPECT_EQ(std::any_cast<int>(data[3]), c.difficulty);
        EXPECT_EQ(std::any_cast<std::string>(data[4]), "Nama Trek");
        // Closing the popup hands over the prepared answer, which completes the waiting task.
        Quillfen::Menu::MenuManager::Back();
        Frames(2);
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_EQ(Core::StartManager::FinishPopup, c.answer == 1) << c.stage;
    }
    // The flag is static and would otherwise carry the last case's value into later tests.
    Core::StartManager::FinishPopup = true;
}

TEST_F(InGameMenus, TrackSelectionFromThePostResultScreenOpensTheLobbyAtFullSpeed) {
    PlayUntilRunning();
    Finish();
    Frames(32);
    Menu::ResultUIManager* result = AwaitPostEnded();
    ASSERT_NE(result, nullptr);
    Frames(40);
    Press(result->nextBtn.Get());
    Frames(40);
    ASSERT_EQ(Path(), "postresult");
    Press(Find<Menu::PostResultUIManager>()->trackSelectionBtn.Get());
    // Checked before the lobby has loaded: the time scale is global, and a zero left by the result
    // would freeze the next scene.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    for (int i = 0; i < 600 && driver.rt->Scenes().ActiveScene().Name() != "MainMenu"; ++i) Frames(1);
    EXPECT_EQ(driver.rt->Scenes().ActiveScene().Name(), "MainMenu");
}

}  // namespace
}  // namespace Zorvik::ScreenTests
