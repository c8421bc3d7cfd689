// Names the parts of a car model that the car drives: the four visible wheels, the exhaust
// effects fired on a gear shift and the brake light.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Zorvik::Car {

class CarModelComponent : public Engine::Behaviour {
public:
    Engine::Transform* FrontLeftWheelTransform() const { return TransformOf(frontLeftWheelTransform); }
    Engine::Transform* FrontRightWheelTransform() const { return TransformOf(frontRightWheelTransform); }
    Engine::Transform* RearLeftWheelTransform() const { return TransformOf(rearLeftWheelTransform); }
    Engine::Transform* RearRightWheelTransform() const { return TransformOf(rearRightWheelTransform); }

    // Plays every exhaust effect (start of each gear shift).
    void PlayExhaustVFXs();
    void ToggleRearLight(bool isOn);

    Engine::Ref<Engine::GameObject> frontLeftWheelTransform;  // visible wheels
    Engine::Ref<Engine::GameObject> frontRightWheelTransform;
    Engine::Ref<Engine::GameObject> rearLeftWheelTransform;
    Engine::Ref<Engine::GameObject> rearRightWheelTransform;
    std::vector<Engine::Ref<Engine::ParticleSystem>> exhausts;  // exhaust puffs
    Engine::Ref<Engine::GameObject> rearLight;                  // brake light

private:
    static Engine::Transform* TransformOf(const Engine::Ref<Engine::GameObject>& part) {
        return part ? &part->transform() : nullptr;
    }
};

}  // namespace Zorvik::Car
