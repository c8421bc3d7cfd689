/*
 * Drives the car's audio sources from values passed in by the caller. Engine and tyre handlers
 * recompute pitch on each call and restart a source that is not playing, so a stop lasts only
 * until the next call. Crash sounds are separate objects: a flag limits how often they start, and
 * routines reopen the flag and remove the objects later.
 */
#include "driving/car/CarSoundController.h"

#include <algorithm>
#include <cmath>

#include "driving/car/MyWheelCollider.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Awaitables.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"

namespace Zorvik::Car {

using Engine::Mathf::Clamp;
using Engine::Mathf::Lerp;

void CarSoundController::HandleEngineSound(float throttleInput, float engineRPM, float maxEngineRPM, int gear) {
    const float dt = Engine::Time::FixedDeltaTime();
    // The factor carries over between calls. At full throttle in gear index 1 with a 0.02 s step
    // it climbs by 0.02 from 0.3 to 1; with no throttle it drops straight back to 0.3.
    lerpElevator = lerpElevator * throttleInput + dt;
    // Lower bound first: from gear index 4 on the floor (1.2 and more) wins over the ceiling.
    lerpElevator = Clamp(lerpElevator, static_cast<float>(gear) * kGearPitchFloor, 1.0f);
    // Guards the division; a maximum of zero counts as no revs.
    const float revs = maxEngineRPM > 0.0f ? engineRPM / maxEngineRPM : 0.0f;
    Engine::AudioSource* engine = carEngineSound.Get();
    if (!engine) return;
    // With the default pitches, half revs, a factor of 1 and a 0.02 s step, the blend is 0.5 * 1 *
    // 0.02 * 25 = 0.25, giving pitch 1.0.
    engine->SetPitch(Lerp(minEngineSoundPitch, maxEngineSoundPitch, revs * lerpElevator * dt * kPitchStepScale));
    if (!engine->IsPlaying()) engine->Play();
}

void CarSoundController::HandleTyreScreechSound(const std::vector<Engine::Ref<MyWheelCollider>>& wheelColliders) {
    // The lists are paired by index, so extra wheels or sources are ignored.
    const std::size_t count = std::min(wheelColliders.size(), tyreScreechSound.size());
    for (std::size_t i = 0; i < count; ++i) {
        Engine::AudioSource* source = tyreScreechSound[i].Get();
        const MyWheelCollider* wheel = wheelColliders[i].Get();
        if (!source || !wheel) continue;
        // The sources loop silently while the tyre grips.
        const float slip = std::fabs(wheel->wheelHit.sidewaysSlip);
        // With the defaults, a slip of 0.5 gives volume 0.425 and pitch 1.25; the sign of the slip
        // does not matter.
        source->SetVolume(slip * maxTyreSoundVolume);
        source->SetPitch(Lerp(minTyreSoundPitch, maxTyreSoundPitch, slip));
        if (!source->IsPlaying()) source->Play();
    }
}

void CarSoundController::StopEngineAndTyreSound() {
    if (auto* engine = carEngineSound.Get()) engine->Stop();
    for (const auto& tyre : tyreScreechSound) {
        if (auto* source = tyre.Get()) source->Stop();
    }
}

void CarSoundController::PlayCollisionSound(const Engine::Collision& collision) {
    if (!isCanPlayCollision) return;
    // Closed before the template check, so the wait applies even when no crash object is set.
    isCanPlayCollision = false;
    StartRoutine(AllowCollisionAfter(collisionTimeValue));
    if (!crashSound) return;
    const Engine::Transform* hit = collision.transform();
    const Engine::Vector3 at = hit ? hit->Position() : transform().Position();
    Engine::GameObject& instance = Engine::Instantiate(*crashSound, at, Engine::Quaternion::Identity());
    float length = 0.0f;
    if (auto* source = instance.GetComponentInChildren<Engine::AudioSource>()) {
        source->Play();
        length = source->Length();
    }
    // Removal waits for the clip's length, so the sound is not cut off; without a source the delay
    // is zero.
    StartRoutine(RemoveAfter(&instance, length));
}

void CarSoundController::PlayGearChangeSound() {
    if (auto* gear = gearChangeSound.Get()) gear->Play();
}

// The reference is taken by value so that it outlives the caller, and is checked again after the
// wait.
Engine::Routine CarSoundController::RemoveAfter(Engine::Ref<Engine::GameObject> instance, float seconds) {
    co_await Engine::Delay(seconds);
    if (auto* object = instance.Get()) Engine::Runtime::Current().Destroy(*object);
}

Engine::Routine CarSoundController::AllowCollisionAfter(float seconds) {
    co_await Engine::Delay(seconds);
    isCanPlayCollision = true;
}

}  // namespace Zorvik::Car
