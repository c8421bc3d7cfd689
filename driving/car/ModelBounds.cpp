/*
 * Merges the world boxes of a model's renderers into one and returns its middle, where
 * MyWheelCollider::CreatePivot places the wheel's pivot.
 */
#include "driving/car/ModelBounds.h"

#include "engine/math/Bounds.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Zorvik::Car {

std::optional<Engine::Vector3> ModelBounds::RendererCentre(const Engine::GameObject& model) {
    std::optional<Engine::Bounds> bounds;
    for (Engine::Renderer* renderer : model.GetComponentsInChildren<Engine::Renderer>(true)) {
        if (dynamic_cast<Engine::ParticleSystem*>(renderer)) continue;
        const Engine::Bounds b = renderer->WorldBounds();
        if (bounds) {
            bounds->Encapsulate(b);
        } else {
            // The first box starts the union; starting from a zero box would drag the centre
            // towards the world origin.
            bounds = b;
        }
    }
    if (!bounds) return std::nullopt;
    return bounds->center;
}

}  // namespace Zorvik::Car
