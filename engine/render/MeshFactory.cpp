/*
 * Generates shapes by computing points and normals and feeding them to a local MeshBuilder, which
 * fixes the winding of each face. Grid-like shapes (plane, sphere, torus) store vertex indices row
 * by row and join neighbouring rows. Cylinder and Cone only describe a profile for Lathe, and
 * Wheel assembles Lathe and Box results into two sub-meshes. Extrude takes its caps from
 * Triangulate. Since AddFace turns triangles by their vertex normals, a wrong normal here also
 * turns the face around.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"

namespace Engine {
namespace {

constexpr float kTau = 6.28318530718f;

// Twice the signed area of the triangle, positive when a, b, c run counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float Cross2(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The point is inside when it does not lie on differing sides of the edges. Points on an edge give
// zero and count as inside, and either winding works.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const float d1 = Cross2(a, b, p), d2 = Cross2(b, c, p), d3 = Cross2(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

}  // namespace

// The faces share no vertices, 24 in total, so each keeps a flat normal and its own texture
// corners.
std::shared_ptr<Mesh> MeshFactory::Box(Vector3 size) {
    const Vector3 h = size * 0.5f;
    MeshBuilder b;
    // +X, -X, +Y, -Y, +Z, -Z
    b.AddQuad({h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, Vector3::Right());
    b.AddQuad({-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, Vector3::Left());
    b.AddQuad({-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, Vector3::Up());
    b.AddQuad({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, Vector3::Down());
    b.AddQuad({h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, Vector3::Forward());
    b.AddQuad({-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, Vector3::Back());
    return b.Build("Box");
}

std::shared_ptr<Mesh> MeshFactory::Plane(float width, float depth, int cellsX, int cellsZ, Vector2 uvRepeat) {
    // At least one cell each way, as the counts are divisors below.
    cellsX = std::max(1, cellsX);
    cellsZ = std::max(1, cellsZ);
    MeshBuilder b;
    std::vector<std::uint32_t> idx;
    // Inclusive bounds: n cells need n + 1 lines of vertices, so 2 by 1 cells give 3 * 2 = 6
    // vertices.
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(cellsX);
            const float fz = static_cast<float>(z) / static_cast<float>(cellsZ);
            idx.push_back(b.AddVertex({(fx - 0.5f) * width, 0, (fz - 0.5f) * depth}, Vector3::Up(),
                                      {fx * uvRepeat.x, fz * uvRepeat.y}));
        }
    }
    // Rows are cellsX + 1 long. With cellsX = 2, at(1, 1) reads entry 1 * 3 + 1 = 4.
    const auto at = [&](int x, int z) { return idx[static_cast<std::size_t>(z * (cellsX + 1) + x)]; };
    for (int z = 0; z < cellsZ; ++z) {
        for (int x = 0; x < cellsX; ++x) {
            b.AddFace(at(x, z), at(x, z + 1), at(x + 1, z + 1));
            b.AddFace(at(x, z), at(x + 1, z + 1), at(x + 1, z));
        }
    }
    return b.Build("Plane");
}

std::shared_ptr<Mesh> MeshFactory::Quad(float width, float height) {
    MeshBuilder b;
    const float w = width * 0.5f, h = height * 0.5f;
    b.AddQuad({-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}, Vector3::Back());
    return b.Build("Quad");
}

std::shared_ptr<Mesh> MeshFactory::Lathe(const std::vector<Vector2>& profile, int segments) {
    segments = std::max(3, segments);
    MeshBuilder b;
    float total = 0.0f;
    for (std::size_t i = 1; i < profile.size(); ++i) total += Vector2::Distance(profile[i - 1], profile[i]);
    // Fewer than two points, or points that coincide, have no length to divide by; the result is a
    // mesh without geometry.
    if (total <= 0.0f) return b.Build("Lathe");
    float run = 0.0f;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vector2 p0 = profile[i - 1], p1 = profile[i];
        const float len = Vector2::Distance(p0, p1);
        // A repeated point has no direction to take a normal from.
        if (len <= 1e-6f) continue;
        // Outward normal of this profile segment in the (radius, height) plane: the direction of
        // travel turned a quarter clockwise (bottom caps face down, sides out, top caps up).
        const Vector2 along = (p1 - p0) / len;
        // Going up a side, along (0, 1) gives (1, 0), away from the axis; going outwards along the
        // bottom, (1, 0) gives (0, -1), down.
        const Vector2 n2{along.y, -along.x};
        // Texture v follows the distance along the profile, not the point number. A cylinder of
        // radius 1 and height 2 has length 1 + 2 + 1 = 4, so its side runs from v 0.25 to 0.75.
        const float v0 = run / total, v1 = (run + len) / total;
        run += len;
        // New rings for each profile segment: sharing them with the next one would blend the
        // normals and round off the rim.
        std::vector<std::uint32_t> ring0, ring1;
        // The last column repeats the first position with u = 1 instead of 0. Without it the final
        // strip would run the texture backwards from near 1 to 0.
        for (int s = 0; s <= segments; ++s) {
            const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
            const float ca = std::cos(a), sa = std::sin(a);
            const Vector3 n{n2.x * ca, n2.y, n2.x * sa};
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            ring0.push_back(b.AddVertex({p0.x * ca, p0.y, p0.x * sa}, n, {u, v0}));
            ring1.push_back(b.AddVertex({p1.x * ca, p1.y, p1.x * sa}, n, {u, v1}));
        }
        for (int s = 0; s < segments; ++s) {
            const auto k = static_cast<std::size_t>(s);
            // On the axis a ring shrinks to a point, and the triangle with an edge on that ring
            // would have no area. A cap therefore gets one triangle per segment and a side two.
            if (p0.x > 1e-6f) b.AddFace(ring0[k], ring1[k], ring0[k + 1]);
            if (p1.x > 1e-6f) b.AddFace(ring0[k + 1], ring1[k], ring1[k + 1]);
        }
    }
    return b.Build("Lathe");
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // Runs from the axis out along the bottom, up the side and back in along the top, the
    // direction Lathe needs for outward normals.
    auto m = Lathe({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, segments);
    m->SetName("Cylinder");
    return m;
}

std::shared_ptr<Mesh> MeshFactory::Cone(float bottomRadius, float topRadius, float height, int segments) {
    std::vector<Vector2> profile{{0, 0}, {bottomRadius, 0}, {topRadius, height}};
    // A pointed cone already ends on the axis; only a truncated one needs the extra point that
    // makes its top cap.
    if (topRadius > 0.0f) profile.push_back({0, height});
    auto m = Lathe(profile, segments);
    m->SetName("Cone");
    return m;
}

std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int segments, int rings) {
    segments = std::max(3, segments);
    // With a single ring both pole tests below would reject their triangles and leave the sphere
    // without faces.
    rings = std::max(2, rings);
    MeshBuilder b;
    std::vector<std::uint32_t> idx;
    for (int r = 0; r <= rings; ++r) {
        // Runs from 0 at the bottom pole to half a turn at the top; the minus before cos(phi)
        // below makes row 0 the lowest.
        const float phi = Mathf::Deg2Rad * 180.0f * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float theta = kTau * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n{std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta)};
            idx.push_back(b.AddVertex(n * radius, n,
                                      {static_cast<float>(s) / static_cast<float>(segments),
                                       static_cast<float>(r) / static_cast<float>(rings)}));
        }
    }
    const auto at = [&](int r, int s) { return idx[static_cast<std::size_t>(r * (segments + 1) + s)]; };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // The first and last rows lie on the poles, so one triangle of each cell there is
            // dropped for having no area. The default 24 by 16 sphere has 24 * 15 * 2 = 720
            // triangles.
            if (r > 0) b.AddFace(at(r, s), at(r + 1, s), at(r, s + 1));
            if (r < rings - 1) b.AddFace(at(r, s + 1), at(r + 1, s), at(r + 1, s + 1));
        }
    }
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> MeshFactory::Torus(float majorRadius, float minorRadius, int segments, int sides) {
    segments = std::max(3, segments);
    sides = std::max(3, sides);
    MeshBuilder b;
    std::vector<std::uint32_t> idx;
    for (int s = 0; s <= segments; ++s) {
        const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
        // Points from the Y axis to the tube's centre at this angle. The tube's cross-section is
        // then a circle spanned by dir and up, so with radii 2 and 0.5 the points lie between 1.5
        // and 2.5 from the axis.
        const Vector3 dir{std::cos(a), 0, std::sin(a)};
        // Both directions repeat their first position at the end, so the texture can close at 1
        // around the ring and around the tube.
        for (int t = 0; t <= sides; ++t) {
            const float c = kTau * static_cast<float>(t) / static_cast<float>(sides);
            const Vector3 n = dir * std::cos(c) + Vector3::Up() * std::sin(c);
            idx.push_back(b.AddVertex(dir * majorRadius + n * minorRadius, n,
                                      {static_cast<float>(s) / static_cast<float>(segments),
                                       static_cast<float>(t) / static_cast<float>(sides)}));
        }
    }
    const auto at = [&](int s, int t) { return idx[static_cast<std::size_t>(s * (sides + 1) + t)]; };
    for (int s = 0; s < segments; ++s) {
        for (int t = 0; t < sides; ++t) {
            b.AddFace(at(s, t), at(s + 1, t), at(s, t + 1));
            b.AddFace(at(s, t + 1), at(s + 1, t), at(s + 1, t + 1));
        }
    }
    return b.Build("Torus");
}

// Cuts off one convex corner at a time until three are left, giving n - 2 triangles for a polygon
// that clips fully. For the counter-clockwise square 0, 1, 2, 3 it emits (3, 0, 1), then (1, 2,
// 3). Fewer than three points give an empty list.
std::vector<std::uint32_t> MeshFactory::Triangulate(const std::vector<Vector2>& outline) {
    std::vector<std::uint32_t> out;
    const std::size_t n = outline.size();
    if (n < 3) return out;
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i], c = outline[(i + 1) % n];
        // Shoelace sum, twice the signed area; only its sign is used, to tell the winding.
        area += a.x * c.y - c.x * a.y;
    }
    std::vector<std::uint32_t> remaining(n);
    for (std::size_t i = 0; i < n; ++i) remaining[i] = static_cast<std::uint32_t>(i);
    if (area < 0.0f) std::reverse(remaining.begin(), remaining.end());  // work counter-clockwise
    std::size_t guard = 0;
    while (remaining.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            // Adding the size before subtracting 1 keeps the unsigned index from wrapping below
            // zero at i = 0.
            const std::uint32_t ia = remaining[(i + remaining.size() - 1) % remaining.size()];
            const std::uint32_t ib = remaining[i];
            const std::uint32_t ic = remaining[(i + 1) % remaining.size()];
            const Vector2 a = outline[ia], b = outline[ib], c = outline[ic];
            if (Cross2(a, b, c) <= 0.0f) continue;  // reflex corner
            bool empty = true;
            // Only corners still in the polygon can block an ear; one lying on the triangle's edge
            // blocks it too.
            for (std::uint32_t k : remaining) {
                if (k == ia || k == ib || k == ic) continue;
                if (InTriangle(outline[k], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // Erasing shifts the later positions, so the search starts again from the first
            // corner.
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was found
    }
    // When clipping stopped early more than three corners remain, and nothing is added for them.
    if (remaining.size() == 3) out.insert(out.end(), {remaining[0], remaining[1], remaining[2]});
    return out;
}

std::shared_ptr<Mesh> MeshFactory::Extrude(const std::vector<Vector2>& outline, float depth) {
    MeshBuilder b;
    const float h = depth * 0.5f;
    // One triangulation serves both caps; AddFace reverses it on the cap whose normal points the
    // other way.
    const std::vector<std::uint32_t> tris = Triangulate(outline);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector2& p : outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The floor keeps the texture division finite for an outline with no width or height.
    const Vector2 span{std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f)};
    for (float z : {-h, h}) {
        const Vector3 n = z < 0 ? Vector3::Back() : Vector3::Forward();
        std::vector<std::uint32_t> idx;
        for (const Vector2& p : outline) {
            idx.push_back(b.AddVertex({p.x, p.y, z}, n, {(p.x - lo.x) / span.x, (p.y - lo.y) / span.y}));
        }
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
            b.AddFace(idx[tris[i]], idx[tris[i + 1]], idx[tris[i + 2]]);
    }
    // Sides: outward normals, whichever way the outline winds.
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], c = outline[(i + 1) % outline.size()];
        area += a.x * c.y - c.x * a.y;
    }
    const float sign = area >= 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], c = outline[(i + 1) % outline.size()];
        const Vector2 e = (c - a).Normalized();
        // The edge direction turned a quarter clockwise points out of a counter-clockwise outline:
        // the bottom edge of a square runs (1, 0) and gives (0, -1). For a clockwise outline the
        // sign reverses it.
        const Vector3 n{e.y * sign, -e.x * sign, 0};
        b.AddQuad({a.x, a.y, -h}, {a.x, a.y, h}, {c.x, c.y, h}, {c.x, c.y, -h}, n);
    }
    return b.Build("Extrusion");
}

std::shared_ptr<Mesh> MeshFactory::Wheel(float radius, float width, int segments, int spokes) {
    MeshBuilder b(2);
    const float w = width * 0.5f;
    const float rimR = radius * 0.68f;
    // Tyre: a rounded band, revolved about Y, then turned so the axle lies along X.
    const std::vector<Vector2> tyre{{rimR, -w * 0.9f},    {radius * 0.9f, -w}, {radius * 0.98f, -w * 0.8f},
                                    {radius, -w * 0.45f}, {radius, w * 0.45f}, {radius * 0.98f, w * 0.8f},
                                    {radius * 0.9f, w},   {rimR, w * 0.9f}};
    // Both profiles are symmetric about their middle, so it does not matter which end of the axle
    // lands on +X.
    const Matrix4x4 toAxleX = Matrix4x4::Rotate(Quaternion::AngleAxis(90.0f, Vector3::Forward()));
    b.SetSubMesh(0);
    // The tyre's profile starts and ends at rimR rather than on the axis, so it has no inner wall;
    // the rim's outer wall stands at that same radius.
    b.AddMesh(*Lathe(tyre, segments), toAxleX);
    // Rim: a dish on each face with a hub and spokes.
    b.SetSubMesh(1);
    const float face = w * 0.85f;
    // The heights drop from 0.75 of face at the edge to 0.5 at the centre, so the middle is
    // recessed on both sides.
    const std::vector<Vector2> dish{
        {0, -face * 0.5f},    {rimR * 0.25f, -face * 0.5f}, {rimR * 0.3f, -face * 0.7f}, {rimR, -face * 0.75f},
        {rimR, face * 0.75f}, {rimR * 0.3f, face * 0.7f},   {rimR * 0.25f, face * 0.5f}, {0, face * 0.5f}};
    b.AddMesh(*Lathe(dish, segments), toAxleX);
    const auto spoke = Box({face * 0.5f, rimR * 0.95f, rimR * 0.16f});
    for (int s = 0; s < spokes; ++s) {
        const float angle = 360.0f * static_cast<float>(s) / static_cast<float>(std::max(1, spokes));
        for (float side : {-1.0f, 1.0f}) {
            // Applied right to left: the box is lifted along Y, turned about the axle, then moved
            // to one side. Lifting by 0.48 a box 0.95 long makes it reach from 0.005 to 0.955 of
            // rimR, just inside the rim. Turning before lifting would stack the spokes on one
            // spot.
            const Matrix4x4 place = Matrix4x4::Translate({side * face * 0.78f, 0, 0}) *
                                    Matrix4x4::Rotate(Quaternion::AngleAxis(angle, Vector3::Right())) *
                                    Matrix4x4::Translate({0, rimR * 0.48f, 0});
            b.AddMesh(*spoke, place);
        }
    }
    return b.Build("Wheel");
}

}  // namespace Engine
