// The run controller of the driving scene: builds the course and the car once, runs the clock,
// turns penalties and drift bonuses into the final time, decides the finish, records the run
// locally and starts and stops the stage music. One per scene, reached through Instance().
#pragma once

#include <string>

#include "driving/core/IResetter.h"
#include "driving/core/IRunCarSpawner.h"
#include "driving/core/IStageMusic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/TimeSpan.h"
#include "framework/utility/InterfaceRef.h"
#include "localdata/stage/StageId.h"

namespace Zorvik::Core {

class IRunCar;
class TrackSpawner;

class GameManager : public Engine::Behaviour, public IResetter {
public:
    static GameManager* Instance() { return instance_; }

    // Stage number of a stage id: in competition mode ("GameModeNow" not 0) the id modulo 10,
    // otherwise id / 100 + 1 for the seven cities' ids and the id modulo 10 for any other (1001).
    // It names the stage music and the welcome sign.
    static int StageNumber(int stageId);
    // "BGM.Stage_" and the stage number of the id in two digits.
    static std::string StageBGMName(int stageId);

    bool IsTimeMoving() const { return isTimeMoving; }
    void DisableTimeMove() { isTimeMoving = false; }
    void EnableTimeMove() { isTimeMoving = true; }
    // A penalty (positive) or a drift bonus (negative) on the final time; ignored while the clock
    // is stopped.
    void AddTime(float addedTime);
    void DeactivateCarCamera();
    // Stops the stage music of the stage id (every exit from the driving scene calls it).
    void StopStageBGM(int stageNum);
    void OnReset() override;
    // Fades the stage music in from 0.3 to 1 over 7.1 s.
    Engine::RoutineHandle LerpBGMVolume(int stageNum);

    // The spawned car, or null.
    IRunCar* Car() const;
    // False when the stage's definition could not be found or read: no course, no car, and the
    // scene goes back to the lobby.
    bool IsCourseLoaded() const { return courseLoaded; }
    // The stage's required time, "Minute" x 60 + "Second" (s); a run completes the stage when its
    // final time is below it.
    int RequiredSeconds() const;
    float TimeSystem() const { return timeSystem; }
    float FinalTime() const { return finalTime; }
    Engine::TimeSpan FinalTimeSpan() const { return finalTimeSpan; }
    Engine::TimeSpan TimeSystemSpan() const { return timeSystemSpan; }

    int ExecutionOrder() const override;

    // ---- Settings: what the scene template links ----
    Engine::Ref<Engine::GameObject> mainCanvasObj;               // not read
    Engine::Ref<Engine::GameObject> carCameraObj;                // active on every reset, off after the finish
    Engine::Ref<Engine::GameObject> controllerCanvasObj;         // parent of the on-screen controls
    Engine::Ref<Engine::GameObject> controllerDropdown;          // not read
    Engine::Ref<TrackSpawner> trackSpawner;                      // the course builder
    Quillfen::Utility::InterfaceRef<IRunCarSpawner> carSpawner;  // places the car
    Quillfen::Utility::InterfaceRef<IStageMusic> music;          // the audio player; none: no music

    static constexpr int conePenaltyTime = 5;  // seconds added for a cone hit (s)

    Engine::Event<float> TimeChange;                           // seconds just added (+) or taken off (-)
    Engine::Event<float> PenaltyHit;                           // seconds of a penalty (> 0 only)
    Engine::Event<Engine::TimeSpan> TimeUpdate;                // final time to display
    Engine::Event<> BeforeFinish;                              // at the finish, before the result is frozen
    Engine::Event<Engine::TimeSpan, Engine::TimeSpan> Finish;  // (final time, raw time)
    Engine::Event<int> OnStartGame;                            // never raised

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadLevel();
    void ReturnToLobby(const std::string& reason);
    void ManageTime();
    void OnConeHit();
    void OnFinish();
    void CheckStageTime();
    void PlayStartBGM();
    Engine::Routine StartBGMWhenClockRuns();
    Engine::Routine FadeBGMIn(int stageNum);
    Stage::StageId CurrentStage() const;

    // ---- State: the run's clock ----
    float timeSystem = 0.0f;          // raw driving time (s)
    float finalTime = 0.0f;           // raw time + penalties - bonuses (s)
    bool isTimeMoving = true;         // the clock runs only while true
    bool courseLoaded = false;        // the stage's definition was read and its course built
    Engine::TimeSpan finalTimeSpan;   // final time as last published
    Engine::TimeSpan timeSystemSpan;  // raw time as last published

    inline static GameManager* instance_ = nullptr;
};

}  // namespace Zorvik::Core
