/*
 * Passes exhaust and brake light calls on to the model's parts, skipping empty references so that
 * a model may lack them.
 */
#include "driving/car/CarModelComponent.h"

#include "engine/render/ParticleSystem.h"

namespace Zorvik::Car {

void CarModelComponent::PlayExhaustVFXs() {
    for (const auto& exhaust : exhausts) {
        if (auto* effect = exhaust.Get()) effect->Play();
    }
}

void CarModelComponent::ToggleRearLight(bool isOn) {
    if (auto* light = rearLight.Get()) light->SetActive(isOn);
}

}  // namespace Zorvik::Car
