/*
 * Adds and tunes the car's particle systems and its ground shadow. The smoke and exhaust functions
 * return a reference to the system they add, so the caller can keep it and play it later.
 */
#include "content/car/CarEffects.h"

#include "content/procedural/ContactShadow.h"
#include "engine/render/ParticleSystem.h"

namespace Zorvik::Content {

Engine::Ref<Engine::ParticleSystem> CarEffects::AddTyreSmoke(Engine::GameObject& object) {
    auto& smoke = object.AddComponent<Engine::ParticleSystem>();
    // A light haze that thins out within half a second, so it marks the slide without hiding the
    // road behind the car.
    smoke.looping = true;
    // At 10 particles a second living 0.5 s, about 5 are alive at once, well below the cap of 12.
    smoke.emissionRate = 10.0f;
    smoke.startLifetime = 0.5f;
    smoke.startSpeed = 0.6f;
    smoke.startSize = 0.25f;
    smoke.endSize = 0.8f;
    smoke.startColor = {0.92f, 0.92f, 0.92f, 0.16f};
    smoke.endColor = {0.92f, 0.92f, 0.92f, 0.0f};
    smoke.direction = {0.0f, 1.0f, -0.5f};
    smoke.spreadAngle = 30.0f;
    smoke.shapeRadius = 0.12f;
    smoke.maxParticles = 12;
    return &smoke;
}

Engine::Ref<Engine::ParticleSystem> CarEffects::AddExhaust(Engine::GameObject& object) {
    auto& puff = object.AddComponent<Engine::ParticleSystem>();
    puff.looping = false;
    puff.duration = 0.3f;
    // With no steady emission, the 8 particles of the burst are all that a play gives.
    puff.emissionRate = 0.0f;
    puff.burstCount = 8;
    puff.startLifetime = 0.6f;
    puff.startSpeed = 2.0f;
    puff.startSize = 0.12f;
    puff.endSize = 0.6f;
    puff.startColor = {0.35f, 0.35f, 0.38f, 0.55f};
    puff.endColor = {0.5f, 0.5f, 0.5f, 0.0f};
    puff.direction = {0.0f, 0.25f, -1.0f};
    puff.spreadAngle = 15.0f;
    puff.shapeRadius = 0.03f;
    puff.gravity = {0.0f, 0.3f, 0.0f};
    return &puff;
}

void CarEffects::AddContactShadow(Engine::GameObject& car, float sizeX, float sizeZ, Engine::Vector3 centre) {
    // The centre's height is dropped, so the patch lies at the car's origin level, which is the
    // ground.
    ContactShadow::Add(car.transform(), sizeX, sizeZ, 0.75f, {centre.x, 0.0f, centre.z});
}

}  // namespace Zorvik::Content
