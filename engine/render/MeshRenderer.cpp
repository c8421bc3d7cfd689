#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/TransformMatrix.h"

namespace Engine {

const Mesh* MeshRenderer::FindMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->GetMesh().get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FindMesh();
    if (!mesh) return Bounds(transform().Position(), Vector3::Zero());
    return TransformBounds(mesh->GetBounds(), TransformMatrix::LocalToWorld(transform()));
}

void MeshRenderer::CollectDrawItems(const RenderView& view, std::vector<DrawItem>& out) {
    const Mesh* mesh = FindMesh();
    if (!mesh) return;
    AddMeshItems(*mesh, TransformMatrix::LocalToWorld(transform()), view, out);
}

}  // namespace Engine
