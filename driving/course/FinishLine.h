// The finish gate's test: once the cones are passed, a ray across the gate against the car's
// layer reports the crossing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Zorvik::Core {

class TrackSpawner;

class FinishLine : public Engine::Behaviour {
public:
    // The gate's two end points in world space.
    Engine::Vector3 OriginWorld() const;
    Engine::Vector3 EndWorld() const;

    // Scene settings.
    Engine::Vector3 origin{-5.0f, 1.0f, 0.0f};  // one end of the gate, in the gate's local space (m)
    Engine::Vector3 end{5.0f, 1.0f, 0.0f};      // the other end (m)
    Engine::Ref<TrackSpawner> trackSpawner;     // the course builder whose cone phase gates the test

    Engine::Event<> Finish;  // the car crossed the gate

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Zorvik::Core
