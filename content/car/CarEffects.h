// The car's particle effects: tyre smoke under each wheel and the exhaust puff of a gear shift.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Zorvik::Content {

class CarEffects {
public:
    CarEffects() = delete;
    // A looping smoke that rises from the tyre while played.
    static Engine::Ref<Engine::ParticleSystem> AddTyreSmoke(Engine::GameObject& object);
    // A short puff that bursts backwards each time it is played.
    static Engine::Ref<Engine::ParticleSystem> AddExhaust(Engine::GameObject& object);
    // A soft dark patch of sizeX x sizeZ (m) on the road under the car, following it.
    static void AddContactShadow(Engine::GameObject& car, float sizeX, float sizeZ, Engine::Vector3 centre);
};

}  // namespace Zorvik::Content
