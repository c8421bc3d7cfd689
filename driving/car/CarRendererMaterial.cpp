/*
 * Reads or replaces one entry in a renderer's material list, with the same renderer and index
 * checks in both directions.
 */
#include "driving/car/CarRendererMaterial.h"

#include <utility>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Zorvik::Car {

std::shared_ptr<Engine::Material> CarRendererMaterial::GetMaterial() const {
    Engine::MeshRenderer* target = renderer.Get();
    if (!target || idx < 0) return nullptr;
    std::vector<std::shared_ptr<Engine::Material>> materials = target->GetMaterials();
    // With two materials, idx 1 is the last valid slot and idx 2 gives null.
    if (static_cast<std::size_t>(idx) >= materials.size()) return nullptr;
    return materials[static_cast<std::size_t>(idx)];
}

void CarRendererMaterial::SetMaterial(std::shared_ptr<Engine::Material> material) const {
    Engine::MeshRenderer* target = renderer.Get();
    if (!target || idx < 0) return;
    std::vector<std::shared_ptr<Engine::Material>> materials = target->GetMaterials();
    if (static_cast<std::size_t>(idx) >= materials.size()) return;
    materials[static_cast<std::size_t>(idx)] = std::move(material);
    // The list edited above is a local one, so the renderer sees the change only once it is handed
    // back; the other slots keep their materials.
    target->SetMaterials(std::move(materials));
}

}  // namespace Zorvik::Car
