/*
 * Builds the course of the stage in play, then switches its phases through isStillOnConeDetection.
 * LoadTrack places the objects; the cone manager's Finish lowers the flag and shows the gate,
 * which lets FinishLine cast its ray; the crossing raises the flag again and is passed on through
 * Finish. A reset goes back to the cone phase. The finish gate is on view during the camera's
 * glide, and a routine hides it afterwards if cones are still to be passed.
 */
#include "driving/course/TrackSpawner.h"

#include <vector>

#include "driving/core/ResetManager.h"
#include "driving/core/RunOrder.h"
#include "driving/core/StartManager.h"
#include "driving/course/ConeManager.h"
#include "driving/course/FinishLine.h"
#include "driving/course/MonumentManager.h"
#include "engine/core/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "framework/utility/ResourceManager.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/stage/StageData.h"

namespace Zorvik::Core {

namespace {

using LocalData::PersistentLocalData;
using Quillfen::Utility::ResourceManager;
using Stage::StageData;
using Stage::StageId;
using Stage::StageParameter;

constexpr std::string_view kPrefabs = "Prefabs";
constexpr std::string_view kStartGate = "M_Start";
constexpr std::string_view kFinishGate = "M_Finish";
constexpr std::string_view kRoadHelper = "RoadHelper";

std::shared_ptr<Engine::ObjectTemplate> LoadPrefab(std::string_view name) {
    return ResourceManager::Load<Engine::ObjectTemplate>(ResourceManager::AssetSource::Resource, kPrefabs, name);
}

}  // namespace

// The isUseDefault switch comes first, then the competition level if the stored game mode is not
// 0, then the chosen level, then the default. A stored 0 counts as no choice: with game mode 1 and
// no competition level saved, GetInt gives 0 and defaultTrack is returned, without the warning.
StageId TrackSpawner::GetTrackNow() const {
    if (isUseDefault) {
        Engine::Log::Warning("Default Track");
        return defaultTrack;
    }
    const Engine::Preferences& prefs = Engine::Runtime::Current().Prefs();
    std::string_view key;
    if (prefs.GetInt(PersistentLocalData::GameModeSelector::GameModeNow, 0) != 0) {
        key = PersistentLocalData::GameModeSelector::CompetitionLevelNow;
    } else if (prefs.HasKey(PersistentLocalData::LevelSelector::LevelNow)) {
        key = PersistentLocalData::LevelSelector::LevelNow;
    } else {
        Engine::Log::Warning("Default Track");
        return defaultTrack;
    }
    const int value = prefs.GetInt(key, 0);
    return value != 0 ? static_cast<StageId>(value) : defaultTrack;
}

std::string TrackSpawner::GetCurrentTrackName() const {
    return StageData::GetString(GetTrackNow(), StageParameter::Name);
}

void TrackSpawner::LoadTrack() {
    const StageId id = GetTrackNow();
    if (MonumentManager* monuments = monumentManager.Get()) {
        monuments->SetWelcomeMonument(static_cast<int>(id));
        monuments->SetMonument(static_cast<int>(id));
    }
    ListenToConePhase();
    if (ConeManager* cones = coneManager.Get()) {
        const std::vector<Stage::ConeData> placements = StageData::GetConeData(id, StageParameter::ConesData);
        // These pointers refer to the elements of placements, which ends with this block, so they
        // are valid only for the duration of InitCone.
        std::vector<const Stage::IConeData*> data;
        data.reserve(placements.size());
        for (const Stage::ConeData& placement : placements) data.push_back(&placement);
        cones->InitCone(data);
    }
    InstantiateStartLine();
    InstantiateFinishLine();
    LoadSkidMark();
}

int TrackSpawner::ExecutionOrder() const { return RunOrder::CourseBuilder; }

void TrackSpawner::Start() {
    ListenToConePhase();
    if (ResetManager* hub = ResetManager::Instance()) hub->Reset.Subscribe(*this, [this] { OnReset(); });
}

void TrackSpawner::OnDestroy() { Finish.Clear(); }

// Called from both LoadTrack and Start, in whichever order they run. The Connected check keeps it
// to one subscription; with two, the end of the cones would be handled twice.
void TrackSpawner::ListenToConePhase() {
    // Listening before the cones are placed: a course without cones ends its cone phase at once.
    if (conePhase.Connected()) return;
    if (ConeManager* cones = coneManager.Get()) {
        conePhase = cones->Finish.Subscribe(*this, [this] { OnConeDetectionFinish(); });
    }
}

void TrackSpawner::InstantiateStartLine() {
    // Stored before the gate is loaded, so StartTrack gives the stage's pose even if the gate is
    // missing. It stays free of the offsets below, which move only the gate.
    startTrack = StageData::GetPositionRotation(GetTrackNow(), StageParameter::StartPosition);
    auto gate = LoadPrefab(kStartGate);
    if (!gate) return;
    Engine::GameObject& made =
        Engine::Instantiate(*gate, startTrack.first, Engine::Quaternion::Euler(startTrack.second));
    // The offsets are applied before the half turn because they follow the gate's own axes; turned
    // first, the gate would move 3 m backward instead of forward.
    made.transform().Translate({0.0f, 0.0f, startGateForward});
    made.transform().Translate({0.0f, startGateUp, 0.0f});
    made.transform().Rotate({0.0f, 180.0f, 0.0f});
    startPoint = &made;
}

void TrackSpawner::InstantiateFinishLine() {
    const auto [position, rotation] = StageData::GetPositionRotation(GetTrackNow(), StageParameter::FinishPosition);
    const Engine::Quaternion q = Engine::Quaternion::Euler(rotation);
    auto gate = LoadPrefab(kFinishGate);
    if (!gate) return;
    Engine::GameObject& made = Engine::Instantiate(*gate, position, q);
    made.transform().Translate({0.0f, 0.0f, finishGateForward});
    finishPoint = &made;
    if (auto guide = LoadPrefab(kRoadHelper)) {
        // Spawned from the stage's finish position at height 0, so neither the stage's height nor
        // the gate's forward offset enters its spawn point.
        Engine::GameObject& helper = Engine::Instantiate(*guide, {position.x, 0.0f, position.z}, q);
        helper.transform().SetParent(&made.transform());
        helper.transform().SetAsFirstSibling();
        finishRoadHelper = &helper;
    }
    if (FinishLine* line = made.GetComponent<FinishLine>()) {
        finishLine = line;
        // FinishLine reads the cone flag through this reference; while it is unset, its Update
        // returns at once and no crossing is reported.
        line->trackSpawner = this;
        line->Finish.Subscribe(*this, [this] { OnFinishLine(); });
    } else {
        Engine::Log::Error("TrackSpawner: the finish gate has no FinishLine");
    }
    // The guide is off while the gate is on view for the glide; HideFinishAfterGlide turns it on
    // again.
    if (Engine::GameObject* helper = finishRoadHelper.Get()) helper->SetActive(false);
    StartRoutine(HideFinishAfterGlide());
}

Engine::Routine TrackSpawner::HideFinishAfterGlide() {
    // The gate stands in view during the camera's glide.
    co_await Engine::WaitUntil([] { return !StartManager::IsCinematic; });
    // Fetched only after the wait, since the gate may have been destroyed in the meantime.
    Engine::GameObject* gate = finishPoint.Get();
    if (!gate) co_return;
    // A course whose cone phase is already over keeps its gate open.
    if (isStillOnConeDetection) gate->SetActive(false);
    // Switched on even when the gate has just been hidden, because OnConeDetectionFinish later
    // activates the gate alone.
    if (Engine::GameObject* helper = finishRoadHelper.Get()) helper->SetActive(true);
}

void TrackSpawner::LoadSkidMark() {
    if (!skidMarkLine) return;
    const auto marks = StageData::GetSkidMarkData(GetTrackNow());
    for (std::size_t k = 0; k < marks.size(); ++k) {
        Engine::GameObject& made = Engine::Instantiate(*skidMarkLine);
        auto* line = made.GetComponent<Engine::LineRenderer>();
        if (!line) {
            Engine::Log::Error("TrackSpawner: the skid-mark line has no LineRenderer");
            // Every mark uses the same template, so the rest would lack the renderer as well: the
            // useless object is removed and the loop ends.
            Engine::Runtime::Current().Destroy(made);
            return;
        }
        // Each line gets its own material so the texture offsets differ.
        if (auto shared = line->GetSharedMaterial()) {
            auto own = shared->Instantiate();
            own->mainTextureOffset = {0.5f * static_cast<float>(k), 0.0f};
            line->SetSharedMaterial(std::move(own));
        }
        const std::vector<Engine::Vector3>& points = marks[k].second;
        // The count has to be set first, so that the indices written below exist.
        line->SetPositionCount(static_cast<int>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) line->SetPosition(static_cast<int>(i), points[i]);
        skidLines.emplace_back(line);
    }
}

void TrackSpawner::OnFinishLine() {
    // Ends the gate test, so the crossing is reported once.
    isStillOnConeDetection = true;
    Finish.Invoke();
}

// On a course without cones this can run inside LoadTrack, before the finish gate exists. Then
// only the flag changes, and HideFinishAfterGlide reads it later to leave the gate standing.
void TrackSpawner::OnConeDetectionFinish() {
    isStillOnConeDetection = false;
    if (Engine::GameObject* gate = finishPoint.Get()) gate->SetActive(true);
}

// Restores the state of a newly built course: the raised flag stops the finish test, the gate
// shows without its guide, and the routine hides it again once the glide is over.
void TrackSpawner::OnReset() {
    isStillOnConeDetection = true;
    if (Engine::GameObject* gate = finishPoint.Get()) {
        gate->SetActive(true);
        if (Engine::GameObject* helper = finishRoadHelper.Get()) helper->SetActive(false);
    }
    StartRoutine(HideFinishAfterGlide());
}

}  // namespace Zorvik::Core
