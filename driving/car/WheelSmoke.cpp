/*
 * Null-tolerant helpers through which MyWheelCollider finds and drives its tyre smoke, so a wheel
 * without the effect needs no checks of its own.
 */
#include "driving/car/WheelSmoke.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Zorvik::Car {

Engine::Ref<Engine::ParticleSystem> WheelSmoke::Find(const Engine::Transform& wheel) {
    Engine::Transform* child = wheel.Find(kChildName);
    if (!child) return {};
    return child->gameObject().GetComponent<Engine::ParticleSystem>();
}

void WheelSmoke::Play(Engine::ParticleSystem* smoke) {
    if (smoke) smoke->Play();
}

void WheelSmoke::Stop(Engine::ParticleSystem* smoke) {
    if (smoke) smoke->Stop();
}

// False without an effect too, so UpdateSmoke then skips its Stop call.
bool WheelSmoke::IsPlaying(const Engine::ParticleSystem* smoke) { return smoke && smoke->IsPlaying(); }

}  // namespace Zorvik::Car
