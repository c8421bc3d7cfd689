/*
 * Turns a shared TriangleMesh into a Bullet shape that carries its own data. BuildShape copies
 * scaled vertices and checked indices into a MeshStorage, then moves it into an OwnedMeshShape,
 * which points Bullet at those arrays. The finished shape no longer needs the source mesh.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BulletSpace.h"

namespace Engine {
namespace {

// Vertex and index storage that must outlive the mesh shape built over it.
struct MeshStorage {
    std::vector<btScalar> vertices;  // x, y, z per vertex, Bullet space, scaled
    std::vector<int> indices;        // winding reversed: the mirror turns faces inside out
    btTriangleIndexVertexArray array;
};

// The order of the bases matters: the storage is built before the Bullet base reads it to build
// its tree, and destroyed after it. Bullet keeps pointers into the vectors, so they must not be
// resized afterwards.
class OwnedMeshShape : private MeshStorage, public btBvhTriangleMeshShape {
public:
    explicit OwnedMeshShape(MeshStorage&& storage)
        : MeshStorage(std::move(storage)), btBvhTriangleMeshShape(Prepare(*this), true) {}

private:
    // Static: runs before this object's own construction, on the storage base alone.
    static btTriangleIndexVertexArray* Prepare(MeshStorage& s) {
        auto& indices = s.indices;
        auto& vertices = s.vertices;
        auto& array = s.array;
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(vertices.size() / 3);
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        part.m_indexType = PHY_INTEGER;
        // Matches btScalar only while Bullet is built in single precision.
        part.m_vertexType = PHY_FLOAT;
        array.addIndexedMesh(part, PHY_INTEGER);
        return &array;
    }
};

}  // namespace

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 lossyScale) const {
    // Null means no shape: PhysicsWorld leaves the collider out and tries again at later syncs.
    if (!mesh_ || mesh_->triangles.size() < 3) return nullptr;
    MeshStorage storage;
    storage.vertices.reserve(mesh_->vertices.size() * 3);
    for (const Vector3& v : mesh_->vertices) {
        // Scale is baked into the vertices, so a new scale needs a new shape; SyncCollider
        // rebuilds when it changes.
        const btVector3 b = BulletSpace::ToBullet(Vector3::Scale(v, lossyScale));
        storage.vertices.insert(storage.vertices.end(), {b.x(), b.y(), b.z()});
    }
    const int count = static_cast<int>(mesh_->vertices.size());
    std::size_t skipped = 0;
    // Leftover indices that form no full triangle are ignored: 7 indices give triangles at t = 0
    // and 3, then 6 + 2 < 7 fails.
    for (std::size_t t = 0; t + 2 < mesh_->triangles.size(); t += 3) {
        const int a = mesh_->triangles[t], b = mesh_->triangles[t + 1], c = mesh_->triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            ++skipped;
            continue;
        }
        storage.indices.insert(storage.indices.end(), {a, c, b});
    }
    if (skipped) Log::Warning("MeshCollider '" + Name() + "': skipped triangles with indices outside the vertex list");
    // With every triangle skipped, the result is the same as having no mesh.
    if (storage.indices.empty()) return nullptr;
    return std::make_unique<OwnedMeshShape>(std::move(storage));
}

}  // namespace Engine
