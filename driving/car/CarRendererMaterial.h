// One material slot of one renderer of a car model (a painted body part, a rim, the stripes).
#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Zorvik::Car {

class CarRendererMaterial {
public:
    // The renderer's own material in the slot; null without a renderer or such a slot.
    std::shared_ptr<Engine::Material> GetMaterial() const;
    // Puts the material (null: none) into the slot; nothing happens without a renderer or slot.
    void SetMaterial(std::shared_ptr<Engine::Material> material) const;

    Engine::Ref<Engine::MeshRenderer> renderer;  // the renderer
    int idx = 0;                                 // material slot
};

}  // namespace Zorvik::Car
