/*
 * Turns a list of points into a ribbon mesh and adds it to the frame's draw items.
 * CollectDrawItems decides whether the mesh is stale, and Rebuild then takes the points to world
 * space and lays two vertices beside each one. Because the vertices are already in world space,
 * the mesh is drawn with the identity matrix.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

LineRenderer::LineRenderer() : mesh_(std::make_shared<Mesh>("Line")) {}

void LineRenderer::SetPositionCount(int count) {
    // A negative count would turn into a huge size in the cast below.
    count = std::max(0, count);
    const Vector3 fill = positions_.empty() ? Vector3::Zero() : positions_.back();
    positions_.resize(static_cast<std::size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) return;
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3::Zero();
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

Vector3 LineRenderer::WorldPoint(std::size_t i) const {
    return useWorldSpace ? positions_[i] : LocalToWorld().MultiplyPoint3x4(positions_[i]);
}

Bounds LineRenderer::WorldBounds() const {
    if (positions_.empty()) return Bounds(transform().Position(), Vector3::Zero());
    Bounds b(WorldPoint(0), Vector3::Zero());
    for (std::size_t i = 1; i < positions_.size(); ++i) b.Encapsulate(WorldPoint(i));
    // The ribbon may turn any way, so half the wider end is added on all axes: widths 0.3 and 0.5
    // add 0.25.
    const float w = std::max(startWidth, endWidth) * 0.5f;
    b.extents += Vector3{w, w, w};
    return b;
}

void LineRenderer::Rebuild(const RenderView& view) {
    const std::size_t n = positions_.size();
    std::vector<Vector3> points(n);
    for (std::size_t i = 0; i < n; ++i) points[i] = WorldPoint(i);
    float total = 0.0f;
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i) {
        total += Vector3::Distance(points[i - 1], points[i]);
        along[i] = total;
    }
    const Vector3 planeNormal = transform().Forward();
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    vertices.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        // An inner point takes its direction from both neighbours, so adjoining segments share one
        // edge; an end point stands in for its missing neighbour.
        const Vector3 prev = points[i > 0 ? i - 1 : i];
        const Vector3 next = points[i + 1 < n ? i + 1 : i];
        Vector3 dir = (next - prev).Normalized();
        if (dir == Vector3::Zero()) dir = Vector3::Right();
        const Vector3 facing =
            alignment == LineAlignment::View ? (view.position - points[i]).Normalized() : planeNormal;
        Vector3 side = Vector3::Cross(facing, dir).Normalized();
        // A line running along the facing direction gives no cross product, so world up replaces
        // it.
        if (side == Vector3::Zero()) side = Vector3::Cross(Vector3::Up(), dir).Normalized();
        // Share of the length, not of the point count: points at 0, 1 and 4 m give 0, 0.25 and 1.
        // Coinciding points have no length and stay at 0.
        const float t = total > 0.0f ? along[i] / total : 0.0f;
        const float width = startWidth + (endWidth - startWidth) * t;
        const Color c = Color::Lerp(startColor, endColor, t);
        const float u = textureMode == LineTextureMode::Tile ? along[i] : t;
        const Vector3 normal = facing == Vector3::Zero() ? Vector3::Up() : facing;
        vertices.push_back(points[i] - side * (width * 0.5f));
        vertices.push_back(points[i] + side * (width * 0.5f));
        normals.insert(normals.end(), {normal, normal});
        uv.push_back({u, 0.0f});
        uv.push_back({u, 1.0f});
        colors.insert(colors.end(), {c, c});
    }
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const auto a = static_cast<std::uint32_t>(i * 2);
        // Two triangles join pair i to the next pair; i = 1 gives 2, 3, 5 and 2, 5, 4.
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    // Vertices go in first, since SetTriangles drops triangles that point past the current vertex
    // count.
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetNormals(std::move(normals));
    mesh_->SetUv(std::move(uv));
    mesh_->SetColors(std::move(colors));
    mesh_->SetTriangles(std::move(indices), 0);
}

// Anything new that Rebuild reads, apart from the view, belongs here too, or a change to it leaves
// the old ribbon on screen.
LineRenderer::BuiltFrom LineRenderer::Current() const {
    const Transform& t = transform();
    return {positions_,  startWidth,   endWidth,    startColor,   endColor,      useWorldSpace,
            textureMode, t.Position(), t.Forward(), t.Rotation(), t.LossyScale()};
}

void LineRenderer::CollectDrawItems(const RenderView& view, std::vector<DrawItem>& out) {
    if (positions_.size() < 2) return;
    if (alignment == LineAlignment::View) {
        Rebuild(view);
        // The mesh no longer matches built_, so a switch to the other alignment must rebuild.
        builtOnce_ = false;
    } else {
        BuiltFrom now = Current();
        if (!builtOnce_ || !(now == built_)) {
            Rebuild(view);
            built_ = std::move(now);
            builtOnce_ = true;
        }
    }
    // Ribbons are seen from both sides.
    AddMeshItems(*mesh_, Matrix4x4::Identity(), view, out, true);
}

}  // namespace Engine
