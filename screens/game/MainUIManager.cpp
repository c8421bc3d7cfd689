/*
 * Turns the run's events into label texts and the button presses into calls on the run, the menus
 * and the scene loader. Awake and Start subscribe the handlers; those for score and time write
 * texts and set two flags, and Update slides the running points and the banner to the side each
 * flag selects. FixedUpdate reads the car for speed label and needle. OnMenuChanged follows the
 * menu path: a non-empty path hides the HUD and stops clock and car, and a return to the empty
 * path releases them only while the run is in play.
 */
#include "screens/game/MainUIManager.h"

#include <algorithm>
#include <cmath>

#include "driving/audio/AudioManager.h"
#include "driving/camera/CameraController.h"
#include "driving/car/CarController.h"
#include "driving/core/DriftScoreManager.h"
#include "driving/core/GameManager.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/TrackSpawner.h"
#include "driving/scene/LoadingManager.h"
#include "engine/core/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/input/ToggleButton.h"
#include "framework/menu/MenuManager.h"
#include "localdata/PersistentLocalData.h"
#include "screens/game/GameMenuManager.h"
#include "screens/game/GameTexts.h"

namespace Zorvik::Menu::Game {

namespace {

using Keys = LocalData::PersistentLocalData;

// Moves a label's x towards target by the frame's share (y stays). At rest (the step no longer
// moves it) nothing is written.
void Slide(Engine::UI::Text* label, float target, float share) {
    if (!label) return;
    auto& rect = label->rectTransform();
    Engine::Vector2 at = rect.AnchoredPosition();
    // Covers a part of the remaining way, so the motion slows near the target: from 2000 towards
    // 50 with share 0.25, x becomes 2000 - 1950 * 0.25 = 1512.5.
    const float x = at.x + (target - at.x) * share;
    // Exact comparison serves as the rest test because the float step ends up too small to change
    // x. A rect that is not in sync is written even then.
    if (x == at.x && rect.InSync()) return;
    at.x = x;
    rect.SetAnchoredPosition(at);
}

// Without a menu manager the run counts as not finished, so OnMenuChanged then relies on
// IsGamePlaying alone.
bool RunFinished() {
    const GameMenuManager* manager = GameMenuManager::Instance();
    return manager && manager->IsRunFinished();
}

}  // namespace

// Gives 0 when the game manager or its track spawner is absent; callers pass that on to
// StopStageBGM as it is.
int MainUIManager::CurrentStageId() {
    const auto* run = Core::GameManager::Instance();
    const auto* track = run ? run->trackSpawner.Get() : nullptr;
    return track ? static_cast<int>(track->GetTrackNow()) : 0;
}

void MainUIManager::Awake() {
    instance.Reset(this);
    if (auto* run = Core::GameManager::Instance()) {
        run->TimeUpdate.Subscribe(*this, [this](Engine::TimeSpan t) { OnTimeUpdate(t); });
    }
    if (auto* b = resetBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnResetPressed(); });
    if (auto* hub = Core::ResetManager::Instance()) hub->Reset.Subscribe(*this, [this] { OnReset(); });
    // Copied here because Start later subscribes the handler that overwrites this text; OnReset
    // puts the copy back.
    if (auto* total = totalDiftPointTxt.Get()) initialDriftTotalMessage = total->GetText();
}

void MainUIManager::Start() {
    if (auto* drift = Core::DriftScoreManager::Instance()) {
        drift->DriftScoreChanged.Subscribe(*this, [this](float score) {
            UpdateDriftScore(score);
            ShowReduceTime(score);
        });
        drift->ReduceTimeFromDrift.Subscribe(*this, [this](float t) { ShowTimeChange(t); });
        drift->OnChangingTotalDiftScore.Subscribe(*this, [this] { UpdateTotalDriftingPoint(); });
    }
    if (auto* run = Core::GameManager::Instance()) {
        // The flash takes any sign but needs a moving clock; the banner takes only positive
        // seconds and does not look at the clock.
        run->TimeChange.Subscribe(*this, [this](float t) {
            ShowTimeChange(t);
            ShowAddTime(t);
        });
        // The cast gives null when the run has no car or one of another type; FixedUpdate then
        // repeats the lookup.
        cc.Reset(dynamic_cast<Car::CarController*>(run->Car()));
        if (auto* track = run->trackSpawner.Get(); track && levelTxt) levelTxt->SetText(track->GetCurrentTrackName());
    }
    if (auto* b = mainMenuBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnMainMenuPressed(); });
    if (auto* b = settingBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnSettingPressed(); });
    if (auto* b = cameraBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { ChangeCamera(); });
    if (auto* b = pausedBtn.Get()) b->ButtonUp.Subscribe(*this, [this] { OnPausePressed(); });
    if (auto* toggle = musicToggle.Get()) {
        toggle->ValueChanged.Subscribe(*this, [this](bool on) { OnClickedMusicToggle(on); });
        toggle->SetValue(Keys::Settings().bgm);
    }
    Quillfen::Menu::MenuManager::AddWidget(this);
}

void MainUIManager::OnDestroy() {
    // Cleared only while it still points here, so a newer manager that set it in its own Awake
    // stays registered.
    if (instance.Get() == this) instance.Reset();
    if (Quillfen::Menu::MenuManager::Instance()) Quillfen::Menu::MenuManager::RemoveWidget(this);
}

void MainUIManager::OnTimeUpdate(Engine::TimeSpan time) {
    if (auto* label = timeTxt.Get()) {
        GameTexts::Clock(time, formatted);
        label->SetText(formatted);
    }
}

void MainUIManager::FixedUpdate() {
    // Repeats the lookup each physics step until a car is found; before that, label and needle
    // stay untouched.
    if (!cc) {
        if (auto* run = Core::GameManager::Instance()) cc.Reset(dynamic_cast<Car::CarController*>(run->Car()));
        if (!cc) return;
    }
    const float speed = cc->Speed();
    // Compares the number as displayed, not the raw speed, so small changes cost no formatting.
    // The label is part of the key: a replaced label gets its text even at the same number.
    if (auto* label = KPHMeter.Get(); label && !speedShown.Shows(label, GameTexts::ShownSpeed(speed))) {
        GameTexts::Speed(speed, formatted);
        label->SetText(formatted);
        speedShown = {label, GameTexts::ShownSpeed(speed)};
    }
    const float top = cc->Maxspeed();
    // A top speed of zero or less gives share 0, which avoids the division and rests the needle at
    // its zero angle.
    const float share = top > 0.0f ? speed / top : 0.0f;
    // With the defaults, half of top speed gives 120 - 0.5 * 240 = 0 degrees and top speed gives
    // -120. The share is not clamped, so a speed above Maxspeed turns the needle further.
    if (auto* needle = spidoMeter.Get())
        needle->transform().SetEulerAngles({0.0f, 0.0f, adjustment - share * maxAngle});
}

void MainUIManager::Update() {
    // At 60 frames per second the share is 15 / 60 = 0.25. The cap at 1 keeps a frame longer than
    // 1/15 s from carrying a label past its target.
    const float share = std::min(1.0f, Engine::Time::DeltaTime() * slideFactor);
    Slide(driftScoreTxt.Get(), isShowDiftText ? driftShownX : driftHiddenX, share);
    Slide(timeReduceTxt1.Get(), isShowReduceText ? bannerShownX : bannerHiddenX, share);
}

void MainUIManager::OnResetPressed() {
    if (auto* hub = Core::ResetManager::Instance()) hub->ResetGame();
}

// Answers the hub's event, so it also runs when the restart came from another screen. Clearing the
// flags lets Update slide both texts out.
void MainUIManager::OnReset() {
    isShowDiftText = false;
    isShowReduceText = false;
    if (auto* total = totalDiftPointTxt.Get()) total->SetText(initialDriftTotalMessage);
    if (auto* toggle = musicToggle.Get()) toggle->SetValue(Keys::Settings().bgm);
}

void MainUIManager::UpdateDriftScore(float score) {
    if (auto* label = driftScoreTxt.Get(); label && !driftShown.Shows(label, GameTexts::ShownDrift(score))) {
        GameTexts::RunningDrift(score, formatted);
        label->SetText(formatted);
        driftShown = {label, GameTexts::ShownDrift(score)};
    }
    // A score of 0 does not clear the flag; only UpdateTotalDriftingPoint and OnReset send the
    // label out of view.
    if (score > 0.0f) isShowDiftText = true;
}

void MainUIManager::ShowReduceTime(float score) {
    const float bonus = Core::DriftScoreManager::GetReduceTIme(score);
    if (bonus <= 0.0f) return;
    isShowReduceText = true;
    if (auto* banner = timeReduceTxt1.Get()) banner->SetText(GameTexts::BonusBanner(bonus));
}

// Shares its banner with ShowReduceTime, so the later of the two calls decides the text.
void MainUIManager::ShowAddTime(float seconds) {
    if (seconds <= 0.0f) return;
    isShowReduceText = true;
    if (auto* banner = timeReduceTxt1.Get()) banner->SetText(GameTexts::PenaltyBanner(seconds));
}

void MainUIManager::ShowTimeChange(float seconds) {
    const auto* run = Core::GameManager::Instance();
    if (!run || !run->IsTimeMoving()) return;
    auto* flash = timeReduceTxt.Get();
    if (!flash) return;
    flash->SetText(GameTexts::Flash(seconds));
    flash->gameObject().SetActive(true);
    StartRoutine(HideFlashLater());
}

Engine::Routine MainUIManager::HideFlashLater() {
    co_await Engine::Delay(flashSeconds);
    // The label is fetched through its Ref again after the wait; a raw pointer held across it
    // could outlive the label.
    if (auto* flash = timeReduceTxt.Get()) flash->gameObject().SetActive(false);
}

void MainUIManager::UpdateTotalDriftingPoint() {
    const auto* drift = Core::DriftScoreManager::Instance();
    if (auto* total = totalDiftPointTxt.Get(); total && drift)
        total->SetText(GameTexts::TotalDrift(drift->TotalDiftScore()));
    // Cleared even when the label or the score manager is absent, so the running points and the
    // banner leave the view regardless.
    isShowDiftText = false;
    isShowReduceText = false;
}

void MainUIManager::OnMainMenuPressed() {
    if (auto* run = Core::GameManager::Instance()) run->StopStageBGM(CurrentStageId());
    if (LoadingManager* loading = LoadingManager::Instance()) loading->LoadMainMenu({});
}

void MainUIManager::OnSettingPressed() { Quillfen::Menu::MenuManager::Show("gamesetting"); }

void MainUIManager::ChangeCamera() {
    if (CameraController* camera = CameraController::Instance()) camera->ChangeCamera();
}

void MainUIManager::OnClickedMusicToggle(bool on) {
    // A failed store is only logged; the toggle keeps the position the player gave it.
    if (const Engine::Status stored = Keys::SetBgm(on); !stored.Ok()) {
        Engine::Log::Warning("music setting not stored: " + stored.ErrorMessage());
    }
}

void MainUIManager::OnPausePressed() {
    // Stays at 0 until the pause menu's resume or lobby button sets it back to 1.
    Engine::Time::SetTimeScale(0.0f);
    Quillfen::Menu::MenuManager::Show("pause");
    if (auto* run = Core::GameManager::Instance()) run->StopStageBGM(CurrentStageId());
}

void MainUIManager::OnMenuChanged(const std::string& path) {
    // Must be worked out before lastPath is overwritten. "pause" followed by an empty path is a
    // return; an empty path on the very first call is not, as lastPath starts empty.
    const bool backToRoot = path.empty() && !lastPath.empty();
    lastPath = path;
    Engine::GameObject* shown = hud.Get();
    if (path.empty()) {
        if (shown) shown->SetActive(true);
        // Coming back from a menu (the in-game settings among them) while the run is in play
        // gives clock and car back; during the opening the start sequencer does, after the
        // finish nothing does.
        if (backToRoot && Core::StartManager::IsGamePlaying && !RunFinished()) {
            if (auto* run = Core::GameManager::Instance()) {
                run->EnableTimeMove();
                if (Core::IRunCar* car = run->Car()) car->SetMovable(true);
            }
        }
    } else {
        if (shown) shown->SetActive(false);
        if (auto* run = Core::GameManager::Instance()) {
            run->DisableTimeMove();
            if (Core::IRunCar* car = run->Car()) car->DisableMovable();
        }
    }
    // Other paths leave the back key as it was; the pause menu turns it on in its own OnShow.
    if (path.empty() || path == "result" || path == "postresult") Quillfen::Menu::MenuManager::DisableBackEscape();
}

void MainUIManager::OnRoadInvalidAngle() {
    if (auto* warning = invalidAngleTxt.Get()) warning->gameObject().SetActive(true);
    StartRoutine(HideWarningLater());
}

Engine::Routine MainUIManager::HideWarningLater() {
    co_await Engine::Delay(disableWarningTime);
    DisableInvalidAngleText();
}

void MainUIManager::DisableInvalidAngleText() {
    if (auto* warning = invalidAngleTxt.Get()) warning->gameObject().SetActive(false);
}

}  // namespace Zorvik::Menu::Game
