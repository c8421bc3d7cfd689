/*
 * Holds vertex data and index lists, and keeps the bounds and version in step with them. Setters
 * replace a whole list and end in Touch; a new method that changes geometry must do the same, or
 * users of Version miss the change. Vertices go in before triangles, because indices are checked
 * only against the vertices present at that moment.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace Engine {
namespace {

std::uint64_t NextId() {
    // Atomic, so meshes created on different threads get different ids; counting starts at 1.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Triangles returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<std::uint32_t> kNoIndices;

}  // namespace

Mesh::Mesh() : id_(NextId()) {}
Mesh::Mesh(std::string name) : name_(std::move(name)), id_(NextId()) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    Touch();
}

void Mesh::SetUv(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Touch();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one sub-mesh remains; shrinking discards the last lists.
    submeshes_.resize(static_cast<std::size_t>(std::max(1, count)));
    Touch();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int submesh) {
    assert(submesh >= 0 && "negative sub-mesh");
    if (submesh >= SubMeshCount()) SetSubMeshCount(submesh + 1);
    // Cuts an incomplete last triangle: 8 indices become 6.
    indices.resize(indices.size() / 3 * 3);
    const auto n = static_cast<std::uint32_t>(vertices_.size());
    std::vector<std::uint32_t> kept;
    kept.reserve(indices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // One bad index drops the whole triangle, which keeps the later triples aligned.
        if (indices[i] < n && indices[i + 1] < n && indices[i + 2] < n) {
            kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
        }
    }
    submeshes_[static_cast<std::size_t>(submesh)] = std::move(kept);
    Touch();
}

const std::vector<std::uint32_t>& Mesh::Triangles(int submesh) const {
    if (submesh < 0 || submesh >= SubMeshCount()) return kNoIndices;
    return submeshes_[static_cast<std::size_t>(submesh)];
}

std::size_t Mesh::TriangleCount() const {
    std::size_t n = 0;
    for (const auto& s : submeshes_) n += s.size() / 3;
    return n;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3::Zero());
    for (const auto& indices : submeshes_) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 a = vertices_[indices[i]], b = vertices_[indices[i + 1]], c = vertices_[indices[i + 2]];
            // Clockwise from the front in left-handed space: this cross product faces the viewer.
            const Vector3 n = Vector3::Cross(b - a, c - a);
            // The cross product is left unnormalised: its length is twice the face's area, so
            // larger faces weigh more.
            normals[indices[i]] += n;
            normals[indices[i + 1]] += n;
            normals[indices[i + 2]] += n;
        }
    }
    for (Vector3& n : normals) {
        n = n.Normalized();
        // Vertices without faces, or whose faces cancel out, still get a unit normal.
        if (n == Vector3::Zero()) n = Vector3::Up();
    }
    normals_ = std::move(normals);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts at the first vertex, as an empty box would pull in the origin.
    Bounds b(vertices_[0], Vector3::Zero());
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    // One empty sub-mesh stays, so slot 0 remains valid; name and id are kept.
    submeshes_.assign(1, {});
    bounds_ = Bounds();
    Touch();
}

}  // namespace Engine
