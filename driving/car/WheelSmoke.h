// The tyre-smoke effect of a wheel: found on the wheel's "Smoke" child, started and stopped.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class ParticleSystem;
}

namespace Zorvik::Car {

class WheelSmoke {
public:
    WheelSmoke() = delete;

    static constexpr const char* kChildName = "Smoke";

    // The particle effect on the wheel's "Smoke" child; empty when there is none.
    static Engine::Ref<Engine::ParticleSystem> Find(const Engine::Transform& wheel);
    // Each does nothing without an effect; Play leaves a playing effect undisturbed.
    static void Play(Engine::ParticleSystem* smoke);
    static void Stop(Engine::ParticleSystem* smoke);
    static bool IsPlaying(const Engine::ParticleSystem* smoke);
};

}  // namespace Zorvik::Car
