/*
 * Three trigger callbacks maintain one car-inside flag, which Update polls once the routine
 * started by ArmAfter has allowed it.
 */
#include "driving/course/ConeDetector.h"

#include "driving/core/CarContact.h"
#include "engine/core/Awaitables.h"
#include "engine/core/Runtime.h"

namespace Zorvik::Core {

void ConeDetector::ArmAfter(double seconds) { StartRoutine(ArmLater(seconds)); }

void ConeDetector::OnTriggerEnter(Engine::Collider& other) {
    if (CarContact::IsCar(other)) isCarNearby = true;
}

void ConeDetector::OnTriggerStay(Engine::Collider& other) {
    // Repeats the entry, so the flag recovers when one of several car colliders leaves while
    // another remains inside.
    if (CarContact::IsCar(other)) isCarNearby = true;
}

void ConeDetector::OnTriggerExit(Engine::Collider& other) {
    if (CarContact::IsCar(other)) isCarNearby = false;
}

void ConeDetector::Update() {
    if (reported || isCarNearby || !canCheckNow) return;
    // Set before the event, so no further Update can report twice.
    reported = true;
    NoCarNearby.Invoke();
    Engine::Runtime::Current().Destroy(gameObject());
}

void ConeDetector::OnDestroy() { NoCarNearby.Clear(); }

Engine::Routine ConeDetector::ArmLater(double seconds) {
    co_await Engine::Delay(seconds);
    canCheckNow = true;
}

}  // namespace Zorvik::Core
