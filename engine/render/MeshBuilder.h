// Assembles meshes from faces and placed pieces, into chosen sub-meshes with a vertex colour;
// faces are wound to look along their normals whatever the point order or mirroring.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshBuilder {
public:
    explicit MeshBuilder(int subMeshCount = 1);

    // Geometry added from now on goes to this sub-mesh, with this colour, through this transform.
    void SetSubMesh(int index);
    void SetColor(Color color) { color_ = color; }
    void SetTransform(const Matrix4x4& transform);
    const Matrix4x4& GetTransform() const { return transform_; }

    // A vertex (position and normal in the builder's current space); returns its index.
    std::uint32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv);
    // A triangle of existing vertices, turned to face the average of its vertex normals.
    void AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A flat triangle or quad facing `normal`. Quad texture corners: p0 (u0, v0), p1 (u0, v1),
    // p2 (u1, v1), p3 (u1, v0).
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal);
    void AddQuad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 normal, Vector2 uvMin = {0, 0},
                 Vector2 uvMax = {1, 1});
    // Every sub-mesh of mesh (or just one) into the current sub-mesh, through `placement` and
    // then the current transform.
    void AddMesh(const Mesh& mesh, const Matrix4x4& placement = Matrix4x4::Identity(), int sourceSubMesh = -1);

    std::size_t VertexCount() const { return vertices_.size(); }
    std::shared_ptr<Mesh> Build(std::string name) const;

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<std::uint32_t>> submeshes_;
    int current_ = 0;
    Color color_ = Color::White();
    Matrix4x4 transform_;
    Matrix4x4 normalTransform_;  // inverse transpose of transform_
};

}  // namespace Engine
