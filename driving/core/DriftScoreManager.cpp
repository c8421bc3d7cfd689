#include "driving/core/DriftScoreManager.h"

#include "driving/core/GameManager.h"
#include "driving/core/IRunCar.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "engine/core/Time.h"

namespace Zorvik::Core {

namespace {

// Countdowns run down by float frame times: 15 frames of 0.02 s leave 0.3 a few ulps above zero,
// so a step is due once less than this is left (s).
constexpr float kDueWithin = 1e-5f;

}  // namespace

void DriftScoreManager::CalculateDriftScore(float value) {
    totalDriftScore += value;
    OnChangingTotalDiftScore.Invoke();
}

void DriftScoreManager::AddLeftOverScore() {
    if (driftScore == 0.0f) return;
    AddDriftScore.Invoke(driftScore);
    if (GameManager* run = GameManager::Instance()) run->AddTime(driftScore / -pointsPerSecond);
}

void DriftScoreManager::OnReset() {
    driftScore = 0.0f;
    isDrifting = false;
    totalDriftScore = 0.0f;
    driftStopDelay = driftStopDelayVal;
    isFinish = false;
}

void DriftScoreManager::OnFinish() {
    driftStopDelay = driftStopDelayVal;
    isDrifting = false;
    driftScore = 0.0f;
    isFinish = true;
}

void DriftScoreManager::Awake() { instance_ = this; }

void DriftScoreManager::Start() {
    if (GameManager* run = GameManager::Instance()) {
        run->BeforeFinish.Subscribe(*this, [this] { AddLeftOverScore(); });
    }
    AddDriftScore.Subscribe(*this, [this](float value) { CalculateDriftScore(value); });
    if (ResetManager* hub = ResetManager::Instance()) hub->Reset.Subscribe(*this, [this] { OnReset(); });
}

void DriftScoreManager::Update() {
    const GameManager* run = GameManager::Instance();
    const IRunCar* car = run ? run->Car() : nullptr;
    // Nothing scores before the car is freed: a car put back above the start after a restart
    // may still slide or land sideways through the glide and the start lights.
    const bool inPlay = StartManager::IsGamePlaying;
    isDrifting = inPlay && car && car->GetDriftingStatus();
    if (isFinish || !inPlay) return;
    const float dt = Engine::Time::DeltaTime();
    if (isDrifting) {
        driftTime -= dt;
        if (driftTime <= kDueWithin) {
            driftTime = driftTimeVal;
            driftScore += static_cast<float>(driftScoreVal);
            DriftScoreChanged.Invoke(driftScore);
        }
        driftStopDelay = driftStopDelayVal;
        return;
    }
    driftStopDelay -= dt;
    if (driftStopDelay > kDueWithin) return;
    driftTime = driftTimeVal;
    if (driftScore != 0.0f) {
        const float bonus = driftScore / -pointsPerSecond;
        if (GameManager* clock = GameManager::Instance()) clock->AddTime(bonus);
        ReduceTimeFromDrift.Invoke(bonus);
        AddDriftScore.Invoke(driftScore);
    }
    driftScore = 0.0f;
    DriftScoreChanged.Invoke(0.0f);
}

void DriftScoreManager::OnDestroy() {
    AddDriftScore.Clear();
    DriftScoreChanged.Clear();
    ReduceTimeFromDrift.Clear();
    OnChangingTotalDiftScore.Clear();
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace Zorvik::Core
