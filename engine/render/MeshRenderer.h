// Draws the mesh of the object's mesh filter with the renderer's materials, one per sub-mesh.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;
class MeshFilter;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::vector<std::shared_ptr<Material>> materials) {
        SetSharedMaterials(std::move(materials));
    }

    Bounds WorldBounds() const override;
    void CollectDrawItems(const RenderView& view, std::vector<DrawItem>& out) override;

private:
    const Mesh* FindMesh() const;

    mutable Ref<MeshFilter> filter_;  // the filter FindMesh found last
};

}  // namespace Engine
