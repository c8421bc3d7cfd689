// The start sequencer: keeps clock and car frozen while the camera glides in, raises the start
// lights cue, lets its 4 s pass and frees clock and car. Its static flags tell every part where
// the run stands. One per driving scene, reached through Instance().
#pragma once

#include "driving/core/IResetter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Zorvik::Core {

class StartManager : public Engine::Behaviour, public IResetter {
public:
    static StartManager* Instance() { return instance_; }

    // Freezes clock and car and starts the opening.
    void Play();
    // Restarts the opening: glide again, then the lights.
    void OnReset() override;
    // The stage requirement popup was confirmed.
    void OnPopupFinish() { FinishPopup = true; }

    int ExecutionOrder() const override;

    inline static bool IsCinematic = true;     // the camera's intro glide runs
    inline static bool IsGamePlaying = false;  // clock and car freed, until the next restart
    inline static bool FinishPopup = true;     // the follow camera moves only while true

    Engine::Event<> BeforeCinematic;     // on restart, before the new opening
    Engine::Event<float> DoneCinematic;  // the start lights begin; their length (s)

    static constexpr float startTime = 4.0f;  // length of the start lights (s)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Opening();

    Engine::RoutineHandle opening;  // the running opening, if any
    inline static StartManager* instance_ = nullptr;
};

}  // namespace Zorvik::Core
