// The car's sounds: engine pitch from rpm and throttle, tyre screech from sideways slip, at most
// one crash sound a second, and the gear change.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
struct Collision;
}  // namespace Engine

namespace Zorvik::Car {

class MyWheelCollider;

class CarSoundController : public Engine::Behaviour {
public:
    // Once per physics step of a movable car; gear is the zero-based gear index.
    void HandleEngineSound(float throttleInput, float engineRPM, float maxEngineRPM, int gear);
    // Once per physics step: source i follows the sideways slip of wheel i.
    void HandleTyreScreechSound(const std::vector<Engine::Ref<MyWheelCollider>>& wheelColliders);
    void StopEngineAndTyreSound();
    // A crash sound at the object hit, unless one started less than collisionTimeValue ago.
    void PlayCollisionSound(const Engine::Collision& collision);
    void EnableCollisionSound() { isCanPlayCollision = true; }
    void DisableCollisionSound() { isCanPlayCollision = false; }
    void PlayGearChangeSound();

    Engine::Ref<Engine::AudioSource> carEngineSound;                 // looping engine
    Engine::Ref<Engine::AudioSource> gearChangeSound;                // gear change
    Engine::Ref<Engine::AudioSource> carCrashSound;                  // not used
    std::vector<Engine::Ref<Engine::AudioSource>> tyreScreechSound;  // one per wheel, in the car's wheel order
    float minEngineSoundPitch = 0.75f;
    float maxEngineSoundPitch = 1.75f;
    float minEngineSoundVolume = 0.05f;  // not used
    float maxEngineSoundVolume = 0.85f;  // not used
    float minTyreSoundPitch = 0.75f;
    float maxTyreSoundPitch = 1.75f;
    float minTyreSoundVolume = 0.05f;  // not used
    float maxTyreSoundVolume = 0.85f;
    std::shared_ptr<const Engine::ObjectTemplate> crashSound;  // object with the crash audio source
    float collisionTimeValue = 1.0f;                           // shortest time between two crash sounds (s)
    bool isCanPlayCollision = true;                            // a crash sound may start
    float lerpElevator = 0.0f;                                 // engine pitch factor

    static constexpr float kPitchStepScale = 25.0f;  // per step time in the engine pitch
    static constexpr float kGearPitchFloor = 0.3f;   // lower bound of the pitch factor per gear index

private:
    Engine::Routine RemoveAfter(Engine::Ref<Engine::GameObject> instance, float seconds);
    Engine::Routine AllowCollisionAfter(float seconds);
};

}  // namespace Zorvik::Car
