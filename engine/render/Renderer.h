// Base of everything drawn in 3D: a material per sub-mesh slot, world bounds, and the draw items
// it adds for each camera. A renderer is drawn while it is enabled and its object is active.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix4x4.h"

namespace Engine {

class RenderModule;

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // Shared materials: changing one changes every renderer that uses it.
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copy of slot 0, made from the shared material on first use (none when
    // the slot is empty). Changing it changes only this renderer.
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own copies of every slot; setting the array puts materials into the slots as given.
    std::vector<std::shared_ptr<Material>> GetMaterials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }

    // The space it covers in the world.
    virtual Bounds WorldBounds() const = 0;
    // Adds its draw items for one camera.
    virtual void CollectDrawItems(const RenderView& view, std::vector<DrawItem>& out) = 0;

    int sortingOrder = 0;  // among transparent items: lower first

protected:
    void OnEnable() override;
    void OnDisable() override;
    // One item per sub-mesh that has a material.
    void AddMeshItems(const Mesh& mesh, const Matrix4x4& model, const RenderView& view, std::vector<DrawItem>& out,
                      bool doubleSided = false) const;
    // The same with the mesh's world bounds under model already known.
    void AddMeshItems(const Mesh& mesh, const Matrix4x4& model, const Bounds& worldBounds, const RenderView& view,
                      std::vector<DrawItem>& out, bool doubleSided = false) const;

    // The transform's local to world matrix, worked out again only after its world pose changed.
    const Matrix4x4& LocalToWorld() const;
    // The mesh's bounds under LocalToWorld(), worked out again only after either changed.
    const Bounds& MeshWorldBounds(const Mesh& mesh) const;

private:
    std::shared_ptr<Material> OwnCopy(std::size_t slot);

    RenderModule* module_ = nullptr;                    // where it is registered while drawn
    std::vector<std::shared_ptr<Material>> materials_;  // one per sub-mesh slot
    std::vector<const Material*> ownCopies_;            // slots holding this renderer's own copy

    // Kept between frames; a transform's world versions start at 1, so 0 means not made yet.
    mutable Matrix4x4 localToWorld_;
    mutable std::uint64_t matrixVersion_ = 0;      // world version localToWorld_ was made at
    mutable Bounds meshBounds_;                    // of the mesh below, under localToWorld_
    mutable std::uint64_t boundsVersion_ = 0;      // world version meshBounds_ was made at
    mutable std::uint64_t boundsMeshId_ = 0;       // mesh it was made for
    mutable std::uint64_t boundsMeshVersion_ = 0;  // and that mesh's version then
};

}  // namespace Engine
