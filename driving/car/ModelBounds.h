// The middle of what is drawn of a model: the combined world bounds of its renderers.
#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace Zorvik::Car {

class ModelBounds {
public:
    ModelBounds() = delete;
    // Centre of the bounds of every renderer under model (itself included, inactive ones too),
    // particle effects left out; none when there is no such renderer.
    static std::optional<Engine::Vector3> RendererCentre(const Engine::GameObject& model);
};

}  // namespace Zorvik::Car
