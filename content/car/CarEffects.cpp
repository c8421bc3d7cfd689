#include "content/car/CarEffects.h"

#include "engine/render/ParticleSystem.h"

namespace Zorvik::Content {

Engine::Ref<Engine::ParticleSystem> CarEffects::AddTyreSmoke(Engine::GameObject& object) {
    auto& smoke = object.AddComponent<Engine::ParticleSystem>();
    smoke.looping = true;
    smoke.emissionRate = 18.0f;
    smoke.startLifetime = 1.4f;
    smoke.startSpeed = 0.8f;
    smoke.startSize = 0.35f;
    smoke.endSize = 1.8f;
    smoke.startColor = {0.9f, 0.9f, 0.9f, 0.35f};
    smoke.endColor = {0.9f, 0.9f, 0.9f, 0.0f};
    smoke.direction = {0.0f, 1.0f, -0.5f};
    smoke.spreadAngle = 35.0f;
    smoke.shapeRadius = 0.15f;
    return &smoke;
}

Engine::Ref<Engine::ParticleSystem> CarEffects::AddExhaust(Engine::GameObject& object) {
    auto& puff = object.AddComponent<Engine::ParticleSystem>();
    puff.looping = false;
    puff.duration = 0.3f;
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

}  // namespace Zorvik::Content
