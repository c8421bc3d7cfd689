// Triangle geometry with one index list per sub-mesh (drawn with the renderer's material of the
// same slot). Triangles are clockwise seen from their front, as in the game's left-handed space.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Mesh {
public:
    Mesh();
    explicit Mesh(std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<Vector2>& Uv() const { return uv_; }
    const std::vector<Color>& Colors() const { return colors_; }  // empty: white
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUv(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);

    int SubMeshCount() const { return static_cast<int>(submeshes_.size()); }
    void SetSubMeshCount(int count);
    // Index triples into the vertex list; indices past the vertex count are dropped.
    void SetTriangles(std::vector<std::uint32_t> indices, int submesh = 0);
    const std::vector<std::uint32_t>& Triangles(int submesh = 0) const;
    std::size_t TriangleCount() const;

    // Smooth normals from the faces around each vertex (area-weighted).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds_; }
    void Clear();

    // Grows with every change (the renderer re-uploads changed meshes).
    std::uint64_t Version() const { return version_; }
    std::uint64_t Id() const { return id_; }

private:
    void Touch() { ++version_; }

    std::string name_;
    std::vector<Vector3> vertices_;  // (m, local space)
    std::vector<Vector3> normals_;   // unit length, one per vertex
    std::vector<Vector2> uv_;        // one per vertex
    std::vector<Color> colors_;      // one per vertex, or empty
    std::vector<std::vector<std::uint32_t>> submeshes_{1};
    Bounds bounds_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace Engine
