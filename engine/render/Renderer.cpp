/*
 * Keeps a renderer registered with the render module while it is enabled, manages its material
 * slots, and turns meshes into draw items for derived classes. Matrix and bounds are cached
 * against version numbers, with MeshWorldBounds building on what LocalToWorld has just refreshed.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TransformMatrix.h"

namespace Engine {

Renderer::~Renderer() {
    // Covers a renderer destroyed while still registered; OnDisable clears module_, so it is not
    // unregistered twice.
    if (module_) module_->Unregister(*this);
}

void Renderer::OnEnable() {
    // module_ doubles as the registered flag, so enabling twice registers once.
    if (module_) return;
    module_ = &Runtime::Current().Module<RenderModule>();
    module_->Register(*this);
}

void Renderer::OnDisable() {
    if (!module_) return;
    module_->Unregister(*this);
    module_ = nullptr;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Forgets copies that no longer sit in a slot. These are bare addresses: a stale one could
    // match a new material allocated at the same place and pass it off as this renderer's own.
    std::erase_if(ownCopies_, [&](const Material* m) {
        return std::none_of(materials_.begin(), materials_.end(), [&](const auto& s) { return s.get() == m; });
    });
}

std::shared_ptr<Material> Renderer::GetSharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_[0] = std::move(material);
    }
    // Passed through the full setter so that a replaced copy is also dropped from ownCopies_.
    SetSharedMaterials(std::move(materials_));
}

// The slot must exist. A shared material is replaced in its slot by a copy the first time, and
// that copy is returned from then on; two slots sharing one material end up with separate copies.
std::shared_ptr<Material> Renderer::OwnCopy(std::size_t slot) {
    std::shared_ptr<Material>& current = materials_[slot];
    if (!current) return nullptr;
    if (std::find(ownCopies_.begin(), ownCopies_.end(), current.get()) != ownCopies_.end()) return current;
    current = current->Instantiate();
    ownCopies_.push_back(current.get());
    return current;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (materials_.empty()) return nullptr;
    return OwnCopy(0);
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
    return materials_;
}

const Matrix4x4& Renderer::LocalToWorld() const {
    const std::uint64_t version = transform().WorldVersion();
    if (version != matrixVersion_) {
        localToWorld_ = TransformMatrix::LocalToWorld(transform());
        matrixVersion_ = version;
    }
    return localToWorld_;
}

const Bounds& Renderer::MeshWorldBounds(const Mesh& mesh) const {
    const Matrix4x4& model = LocalToWorld();
    // LocalToWorld() above must run first, as it updates matrixVersion_. The mesh id is compared
    // too, since two meshes may have equal version numbers. One result is kept, so alternating
    // between meshes recomputes it each time.
    if (boundsVersion_ != matrixVersion_ || boundsMeshId_ != mesh.Id() || boundsMeshVersion_ != mesh.Version()) {
        meshBounds_ = TransformBounds(mesh.GetBounds(), model);
        boundsVersion_ = matrixVersion_;
        boundsMeshId_ = mesh.Id();
        boundsMeshVersion_ = mesh.Version();
    }
    return meshBounds_;
}

void Renderer::AddMeshItems(const Mesh& mesh, const Matrix4x4& model, const RenderView& view,
                            std::vector<DrawItem>& out, bool doubleSided) const {
    // Skips the cached bounds, because model need not be this renderer's own matrix.
    AddMeshItems(mesh, model, TransformBounds(mesh.GetBounds(), model), view, out, doubleSided);
}

void Renderer::AddMeshItems(const Mesh& mesh, const Matrix4x4& model, const Bounds& world, const RenderView& view,
                            std::vector<DrawItem>& out, bool doubleSided) const {
    // Measured to the centre of the whole mesh, so its sub-meshes all get the same distance.
    const float distance = Vector3::Distance(world.center, view.position);
    // Three sub-meshes with two materials give at most two items; surplus materials are ignored.
    const int count = std::min(mesh.SubMeshCount(), static_cast<int>(materials_.size()));
    for (int s = 0; s < count; ++s) {
        const Material* material = materials_[static_cast<std::size_t>(s)].get();
        if (!material || mesh.Triangles(s).empty()) continue;
        DrawItem item;
        // Items hold plain pointers, so the mesh and materials must outlive the drawing of the
        // frame.
        item.mesh = &mesh;
        item.subMesh = s;
        item.material = material;
        item.model = model;
        item.distance = distance;
        item.sortingOrder = sortingOrder;
        item.doubleSided = doubleSided || material->doubleSided;
        out.push_back(item);
    }
}

}  // namespace Engine
