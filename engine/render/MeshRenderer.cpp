#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

const Mesh* MeshRenderer::FindMesh() const {
    // The first live filter stays first until it goes: later ones are added behind it.
    MeshFilter* filter = filter_.Get();
    if (!filter || filter->IsDestroying()) {
        filter = GetComponent<MeshFilter>();
        filter_.Reset(filter);
    }
    return filter ? filter->GetMesh().get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FindMesh();
    if (!mesh) return Bounds(transform().Position(), Vector3::Zero());
    return MeshWorldBounds(*mesh);
}

void MeshRenderer::CollectDrawItems(const RenderView& view, std::vector<DrawItem>& out) {
    const Mesh* mesh = FindMesh();
    if (!mesh) return;
    AddMeshItems(*mesh, LocalToWorld(), MeshWorldBounds(*mesh), view, out);
}

}  // namespace Engine
