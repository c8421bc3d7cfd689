// A temporary trigger at a knocked cone's place: once armed, it reports the first frame without
// the car inside and removes itself, so the cone can come back there.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Zorvik::Core {

class ConeDetector : public Engine::Behaviour {
public:
    bool IsCarNearby() const { return isCarNearby; }
    void SetIsCarNearby(bool nearby) { isCarNearby = nearby; }
    bool CanCheckNow() const { return canCheckNow; }
    void SetCanCheckNow(bool can) { canCheckNow = can; }
    // Sets canCheckNow after seconds of scaled time.
    void ArmAfter(double seconds);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Event<> NoCarNearby;  // the spot is clear

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine ArmLater(double seconds);

    bool isCarNearby = false;  // the car is inside the trigger
    bool canCheckNow = false;  // the check may report
    bool reported = false;     // NoCarNearby raised (the detector is on its way out)
};

}  // namespace Zorvik::Core
