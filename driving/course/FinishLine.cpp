/*
 * Each frame, once the track spawner's cone flag is down, casts a ray along the gate and invokes
 * Finish when it meets the car's layer. No crossing is remembered here: the listener has to raise
 * the flag again, or a car still on the line would be reported in the next frame too.
 */
#include "driving/course/FinishLine.h"

#include "driving/core/GameLayers.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Zorvik::Core {

Engine::Vector3 FinishLine::OriginWorld() const { return transform().TransformPoint(origin); }

Engine::Vector3 FinishLine::EndWorld() const { return transform().TransformPoint(end); }

void FinishLine::Update() {
    const TrackSpawner* track = trackSpawner.Get();
    if (!track || track->isStillOnConeDetection) return;
    const Engine::Vector3 from = OriginWorld();
    const Engine::Vector3 to = EndWorld();
    auto& physics = Engine::Runtime::Current().Module<Engine::PhysicsWorld>();
    if (physics.Raycast(from, to - from, Engine::Vector3::Distance(from, to), GameLayers::Mask(GameLayers::Car))) {
        Finish.Invoke();
    }
}

void FinishLine::OnDestroy() { Finish.Clear(); }

}  // namespace Zorvik::Core
