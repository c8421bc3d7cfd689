/*
 * Grows parallel vertex arrays and one index list per sub-mesh, then hands them to a new Mesh.
 * Triangles, quads and whole meshes all pass through AddVertex, which applies the current
 * transform and colour, and AddFace, which picks the winding from the stored normals. Vertices
 * must therefore exist before the faces that use them.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cassert>

namespace Engine {

MeshBuilder::MeshBuilder(int subMeshCount) : submeshes_(static_cast<std::size_t>(std::max(1, subMeshCount))) {}

// Grows the list but does not shrink it: index 3 on a one-sub-mesh builder gives four, with those
// skipped left empty.
void MeshBuilder::SetSubMesh(int index) {
    assert(index >= 0);
    if (static_cast<std::size_t>(index) >= submeshes_.size()) submeshes_.resize(static_cast<std::size_t>(index) + 1);
    current_ = index;
}

void MeshBuilder::SetTransform(const Matrix4x4& transform) {
    transform_ = transform;
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, (1, 1,
    // 0) becomes (0.5, 1, 0) before normalising.
    normalTransform_ = transform.Inverse().Transposed();
}

std::uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    vertices_.push_back(transform_.MultiplyPoint3x4(position));
    normals_.push_back(normalTransform_.MultiplyVector(normal).Normalized());
    uv_.push_back(uv);
    colors_.push_back(color_);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 pa = vertices_[a], pb = vertices_[b], pc = vertices_[c];
    const Vector3 facing = Vector3::Cross(pb - pa, pc - pa);
    const Vector3 wanted = normals_[a] + normals_[b] + normals_[c];
    auto& indices = submeshes_[static_cast<std::size_t>(current_)];
    // A mirroring transform flips the cross product but not the normals, so the sign tells when to
    // swap two corners. Zero keeps the given order.
    if (Vector3::Dot(facing, wanted) < 0.0f) {
        indices.insert(indices.end(), {a, c, b});
    } else {
        indices.insert(indices.end(), {a, b, c});
    }
}

void MeshBuilder::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal) {
    const std::uint32_t ia = AddVertex(a, normal, {0, 0});
    const std::uint32_t ib = AddVertex(b, normal, {0, 1});
    const std::uint32_t ic = AddVertex(c, normal, {1, 1});
    AddFace(ia, ib, ic);
}

void MeshBuilder::AddQuad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 normal, Vector2 uvMin,
                          Vector2 uvMax) {
    const std::uint32_t i0 = AddVertex(p0, normal, {uvMin.x, uvMin.y});
    const std::uint32_t i1 = AddVertex(p1, normal, {uvMin.x, uvMax.y});
    const std::uint32_t i2 = AddVertex(p2, normal, {uvMax.x, uvMax.y});
    const std::uint32_t i3 = AddVertex(p3, normal, {uvMax.x, uvMin.y});
    AddFace(i0, i1, i2);
    AddFace(i0, i2, i3);
}

void MeshBuilder::AddMesh(const Mesh& mesh, const Matrix4x4& placement, int sourceSubMesh) {
    const Matrix4x4 saved = transform_;
    SetTransform(saved * placement);
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& uv = mesh.Uv();
    const auto& colors = mesh.Colors();
    const Color savedColor = color_;
    // Source indices are shifted by this: with 10 vertices already here, source index 3 becomes
    // 13. This holds because the vertices are copied in full, even when one sub-mesh is chosen.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!colors.empty()) {
            const Color c = colors[i];
            color_ = {c.r * savedColor.r, c.g * savedColor.g, c.b * savedColor.b, c.a * savedColor.a};
        }
        AddVertex(v[i], i < n.size() ? n[i] : Vector3::Up(), i < uv.size() ? uv[i] : Vector2{});
    }
    // The loop overwrites color_ with tinted source colours, so it is put back here.
    color_ = savedColor;
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        if (sourceSubMesh >= 0 && s != sourceSubMesh) continue;
        const auto& t = mesh.Triangles(s);
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) AddFace(base + t[i], base + t[i + 1], base + t[i + 2]);
    }
    SetTransform(saved);
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetUv(uv_);
    // Colours are left out when they would change nothing; an empty builder counts as white too.
    const bool allWhite =
        std::all_of(colors_.begin(), colors_.end(), [](const Color& c) { return c == Color::White(); });
    if (!allWhite) mesh->SetColors(colors_);
    mesh->SetSubMeshCount(static_cast<int>(submeshes_.size()));
    for (std::size_t s = 0; s < submeshes_.size(); ++s) mesh->SetTriangles(submeshes_[s], static_cast<int>(s));
    return mesh;
}

}  // namespace Engine
