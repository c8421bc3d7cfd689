// The course builder: decides which stage is played, builds its course when the driving scene
// starts (monument and welcome sign, cones, start gate, finish gate with its road guide, skid
// marks), relays the finish crossing, and switches between the cone phase and the finish phase.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "localdata/stage/StageId.h"

namespace Engine {
class LineRenderer;
}

namespace Zorvik::Core {

class ConeManager;
class FinishLine;
class MonumentManager;

class TrackSpawner : public Engine::Behaviour {
public:
    // The stage played: the default stage when told to use it or when none was chosen, else the
    // competition track or the chosen stage. Evaluated anew on every call.
    Stage::StageId GetTrackNow() const;
    Stage::StageId currentStage() const { return GetTrackNow(); }
    // "Name" of the current stage's definition.
    std::string GetCurrentTrackName() const;
    // Builds the course (once, from the run controller's start).
    void LoadTrack();

    // (position, Euler rotation in degrees) of the start gate and the car.
    const std::pair<Engine::Vector3, Engine::Vector3>& StartTrack() const { return startTrack; }
    void SetStartTrack(std::pair<Engine::Vector3, Engine::Vector3> pose) { startTrack = pose; }
    Engine::GameObject* FinishPoint() const { return finishPoint.Get(); }
    void SetFinishPoint(Engine::GameObject* gate) { finishPoint = gate; }
    Engine::GameObject* StartPoint() const { return startPoint.Get(); }
    // The road guide standing in the finish gate.
    Engine::GameObject* FinishRoadHelper() const { return finishRoadHelper.Get(); }
    // The drawn skid-mark lines, in skid-mark order.
    const std::vector<Engine::Ref<Engine::LineRenderer>>& SkidLines() const { return skidLines; }

    int ExecutionOrder() const override;

    static constexpr float startGateForward = 3.0f;   // start gate moved along its forward axis (m)
    static constexpr float startGateUp = 3.0f;        // and along its up axis (m)
    static constexpr float finishGateForward = 3.5f;  // finish gate moved along its forward axis (m)

    // Scene settings.
    Engine::Ref<ConeManager> coneManager;
    Stage::StageId defaultTrack = Stage::StageId::STG001;  // played when no stage is chosen
    Engine::Ref<MonumentManager> monumentManager;
    bool isUseDefault = false;                                   // always play defaultTrack
    std::shared_ptr<const Engine::ObjectTemplate> skidMarkLine;  // line for each skid-mark text

    Engine::Ref<FinishLine> finishLine;  // the created finish gate's test
    bool isStillOnConeDetection = true;  // cones still being passed (or the finish already crossed)

    Engine::Event<> Finish;  // the car crossed the finish gate

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InstantiateStartLine();
    void InstantiateFinishLine();
    Engine::Routine HideFinishAfterGlide();
    void ListenToConePhase();
    void LoadSkidMark();
    void OnFinishLine();
    void OnConeDetectionFinish();
    void OnReset();

    std::pair<Engine::Vector3, Engine::Vector3> startTrack;    // start pose (m, Euler degrees)
    Engine::Ref<Engine::GameObject> finishPoint;               // the finish gate
    Engine::Ref<Engine::GameObject> startPoint;                // the start gate
    Engine::Ref<Engine::GameObject> finishRoadHelper;          // road guide in the finish gate
    Engine::Connection conePhase;                              // to the cone manager's Finish
    std::vector<Engine::Ref<Engine::LineRenderer>> skidLines;  // one per skid-mark text
};

}  // namespace Zorvik::Core
