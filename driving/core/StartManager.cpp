#include "driving/core/StartManager.h"

#include "driving/core/GameManager.h"
#include "driving/core/IRunCar.h"
#include "driving/core/ResetManager.h"
#include "driving/core/RunOrder.h"
#include "engine/core/Awaitables.h"
#include "engine/core/Time.h"

namespace Zorvik::Core {

void StartManager::Play() {
    if (GameManager* run = GameManager::Instance()) {
        run->DisableTimeMove();
        if (IRunCar* car = run->Car()) car->DisableMovable();
    }
    opening = StartRoutine(Opening());
}

void StartManager::OnReset() {
    if (opening) {
        StopRoutine(opening);
        opening = {};
    }
    FinishPopup = true;
    IsCinematic = true;
    IsGamePlaying = false;
    BeforeCinematic.Invoke();
    Play();
}

int StartManager::ExecutionOrder() const { return RunOrder::StartSequencer; }

void StartManager::Awake() {
    instance_ = this;
    // The flags outlive the scene; an earlier run left them in its finished phase, which would
    // let this scene skip its glide and let a resume free clock and car before the lights.
    IsCinematic = true;
    IsGamePlaying = false;
    FinishPopup = true;
}

void StartManager::Start() {
    if (ResetManager* hub = ResetManager::Instance()) hub->Reset.Subscribe(*this, [this] { OnReset(); });
    Play();
}

void StartManager::OnDestroy() {
    BeforeCinematic.Clear();
    DoneCinematic.Clear();
    if (instance_ == this) instance_ = nullptr;
}

Engine::Routine StartManager::Opening() {
    while (IsCinematic) co_await Engine::NextFrame();
    DoneCinematic.Invoke(startTime);
    // The cue's own frame counts; the car goes once more than 4 s have passed.
    float elapsed = Engine::Time::DeltaTime();
    while (elapsed <= startTime) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    if (GameManager* run = GameManager::Instance()) {
        run->EnableTimeMove();
        if (IRunCar* car = run->Car()) car->SetMovable(true);
    }
    IsGamePlaying = true;
}

}  // namespace Zorvik::Core
