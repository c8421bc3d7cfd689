#include "driving/core/GameManager.h"

#include <algorithm>
#include <cstdio>

#include "driving/core/DriftScoreManager.h"
#include "driving/core/IRunCar.h"
#include "driving/core/ResetManager.h"
#include "driving/core/RunOrder.h"
#include "driving/course/ConeManager.h"
#include "driving/course/TrackSpawner.h"
#include "driving/scene/ErrorHandler.h"
#include "driving/scene/LoadingManager.h"
#include "engine/core/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/stage/StageData.h"

namespace Zorvik::Core {

namespace {

constexpr int kFadeSteps = 71;            // volume steps of the music fade-in
constexpr int kFadeFirstPercent = 30;     // first multiplier (x 0.01)
constexpr double kFadeStepSeconds = 0.1;  // between two steps (s)
constexpr int kCityCount = 7;             // cities of the quick mode, ids 0xx to 6xx

using LocalData::PersistentLocalData;

void LogFailure(const Engine::Status& status) {
    if (!status) Engine::Log::Error(status.ErrorMessage());
}

}  // namespace

int GameManager::StageNumber(int stageId) {
    const int mode = Engine::Runtime::Current().Prefs().GetInt(PersistentLocalData::GameModeSelector::GameModeNow, 0);
    // Quick-mode ids of the seven cities are city x 100 + difficulty; any other id (1001) would
    // name a city that does not exist, so it is numbered by its last digit as in competition mode.
    const bool cityStage = stageId >= 0 && stageId < kCityCount * 100;
    return mode != 0 || !cityStage ? stageId % 10 : stageId / 100 + 1;
}

std::string GameManager::StageBGMName(int stageId) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", StageNumber(stageId));
    return std::string("BGM.Stage_") + digits;
}

void GameManager::AddTime(float addedTime) {
    if (!isTimeMoving) return;
    if (addedTime > 0) PenaltyHit.Invoke(addedTime);
    // Drift bonuses early in a run must not take the final time below zero.
    finalTime = std::max(0.0f, finalTime + addedTime);
    TimeChange.Invoke(addedTime);
    // The span as the clock last computed it: listeners see the change with the next clock step.
    TimeUpdate.Invoke(finalTimeSpan);
}

void GameManager::DeactivateCarCamera() {
    if (auto* camera = carCameraObj.Get()) camera->SetActive(false);
}

void GameManager::StopStageBGM(int stageNum) {
    if (IStageMusic* player = music.Get()) player->StopBGM(StageBGMName(stageNum));
}

void GameManager::OnReset() {
    if (auto* camera = carCameraObj.Get()) camera->SetActive(true);
    timeSystem = 0.0f;
    finalTime = 0.0f;
    finalTimeSpan = Engine::TimeSpan::Zero();
    timeSystemSpan = Engine::TimeSpan::Zero();
    TimeUpdate.Invoke(Engine::TimeSpan::Zero());
    Engine::Time::SetTimeScale(1.0f);
    // So the next music request is never taken for a repeat and no stop reaches a real track.
    if (IStageMusic* player = music.Get()) player->SetCurrentBGMName("none");
    StopStageBGM(static_cast<int>(CurrentStage()));
    isTimeMoving = false;
    if (IRunCar* car = Car()) car->DisableMovable();
    if (courseLoaded) PlayStartBGM();
}

Engine::RoutineHandle GameManager::LerpBGMVolume(int stageNum) { return StartRoutine(FadeBGMIn(stageNum)); }

IRunCar* GameManager::Car() const {
    IRunCarSpawner* spawner = carSpawner.Get();
    return spawner ? spawner->Car() : nullptr;
}

int GameManager::ExecutionOrder() const { return RunOrder::RunController; }

void GameManager::Awake() {
    instance_ = this;
    OnStartGame.Clear();
    if (ResetManager* hub = ResetManager::Instance()) {
        hub->Reset.Subscribe(*this, [this] { OnReset(); });
    } else {
        Engine::Log::Error("GameManager: no restart hub is awake");
    }
}

void GameManager::Start() {
    // A stage without a readable definition would be an empty course finished in a second,
    // with a best time saved for it.
    if (const Engine::Status stage = Stage::StageData::CheckStageData(CurrentStage()); !stage) {
        isTimeMoving = false;
        ReturnToLobby(stage.ErrorMessage());
        return;
    }
    LoadLevel();
    courseLoaded = true;
    OnReset();
    isTimeMoving = false;
    if (IRunCar* car = Car()) car->DisableMovable();
}

void GameManager::Update() { ManageTime(); }

void GameManager::OnDestroy() {
    TimeChange.Clear();
    PenaltyHit.Clear();
    TimeUpdate.Clear();
    BeforeFinish.Clear();
    Finish.Clear();
    OnStartGame.Clear();
    if (instance_ == this) instance_ = nullptr;
}

void GameManager::LoadLevel() {
    TrackSpawner* track = trackSpawner.Get();
    if (track) track->LoadTrack();
    if (IRunCarSpawner* spawner = carSpawner.Get()) spawner->SpawnCar();
    if (!track) return;
    track->Finish.Subscribe(*this, [this] { OnFinish(); });
    if (ConeManager* cones = track->coneManager.Get()) cones->ConeHit.Subscribe(*this, [this] { OnConeHit(); });
}

void GameManager::ReturnToLobby(const std::string& reason) {
    Engine::Log::Error("The stage cannot be driven: " + reason);
    // The driving scene has no error popup of its own: the lobby's error handler shows it.
    LoadingManager* loading = LoadingManager::Instance();
    if (!loading) return;
    loading->LoadMainMenu([reason] { (void)ErrorHandler::Handle("The stage cannot be driven: " + reason); });
}

void GameManager::ManageTime() {
    if (!isTimeMoving) return;
    const float dt = Engine::Time::DeltaTime();
    timeSystem += dt;
    finalTime += dt;
    timeSystemSpan = Engine::TimeSpan::FromSeconds(timeSystem);
    finalTimeSpan = Engine::TimeSpan::FromSeconds(finalTime);
    TimeUpdate.Invoke(finalTimeSpan);
}

void GameManager::OnConeHit() { AddTime(static_cast<float>(conePenaltyTime)); }

void GameManager::OnFinish() {
    // The clock still runs here, so a drift bonus paid out now counts.
    BeforeFinish.Invoke();
    finalTimeSpan = Engine::TimeSpan::FromSeconds(finalTime);
    Finish.Invoke(finalTimeSpan, timeSystemSpan);
    CheckStageTime();
    LogFailure(PersistentLocalData::AddHistory(CurrentStage(), finalTimeSpan, Engine::TimeSpan::MaxValue()));
    if (DriftScoreManager* drift = DriftScoreManager::Instance()) drift->OnFinish();
}

int GameManager::RequiredSeconds() const {
    const Stage::StageId id = CurrentStage();
    return Stage::StageData::GetInt(id, Stage::StageParameter::Minute) * 60 +
           Stage::StageData::GetInt(id, Stage::StageParameter::Second);
}

void GameManager::CheckStageTime() {
    const Stage::StageId id = CurrentStage();
    const int required = RequiredSeconds();
    if (static_cast<double>(required) > finalTimeSpan.TotalSeconds()) {
        LogFailure(PersistentLocalData::MarkStageCompleted(id));
    }
    LogFailure(PersistentLocalData::SetBestTime(finalTimeSpan, id));
}

void GameManager::PlayStartBGM() { StartRoutine(StartBGMWhenClockRuns()); }

Engine::Routine GameManager::StartBGMWhenClockRuns() {
    while (!isTimeMoving) co_await Engine::NextFrame();
    if (IStageMusic* player = music.Get()) player->PlayStageBGM();
    LerpBGMVolume(static_cast<int>(CurrentStage()));
}

Engine::Routine GameManager::FadeBGMIn(int stageNum) {
    const std::string name = StageBGMName(stageNum);
    for (int step = 0; step < kFadeSteps; ++step) {
        const float multiplier = static_cast<float>(kFadeFirstPercent + step) / 100.0f;
        if (IStageMusic* player = music.Get()) player->SetBGMVolume(name, multiplier);
        co_await Engine::Delay(kFadeStepSeconds);
    }
}

Stage::StageId GameManager::CurrentStage() const {
    const TrackSpawner* track = trackSpawner.Get();
    return track ? track->GetTrackNow() : Stage::StageId::NONE;
}

}  // namespace Zorvik::Core
