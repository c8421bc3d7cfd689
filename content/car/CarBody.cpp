#include "content/car/CarBody.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/car/CarTunings.h"
#include "content/procedural/GeneratedLibrary.h"
#include "content/procedural/ModelKit.h"
#include "driving/car/CarData.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFactory.h"

namespace Zorvik::Content {

namespace {

using Engine::Color;
using Engine::MeshBuilder;
using Engine::MeshFactory;
using Engine::Vector2;
using Engine::Vector3;

// A variant's side view, (z, y) in metres from the tail to the nose. `top` is the silhouette over
// the roof, `deck` the belt line of the lower body (bonnet, the sills of the side windows, boot);
// where the two part the cabin stands. The z marks say which slopes are glass.
struct Profile {
    std::vector<Vector2> top;
    std::vector<Vector2> deck;
    float windscreenBase = 0, roofFront = 0, roofRear = 0, rearGlassBase = 0;  // z (m)
    float pillar = 0;                                                          // centre of the B pillar, z (m)
    bool spoiler = false;
    bool roofRails = false;
};

Profile ProfileOf(CarId variant) {
    Profile p;
    switch (variant) {
        case CarId::QuenLumo:  // the tall hatchback: upright tailgate, long roof
            p.top = {{-1.85f, 0.72f}, {-1.80f, 0.90f}, {-1.70f, 1.28f}, {-1.52f, 1.32f},
                     {-0.05f, 1.33f}, {0.65f, 0.88f},  {1.62f, 0.72f},  {1.85f, 0.54f}};
            p.deck = {{-1.85f, 0.72f}, {-1.80f, 0.90f}, {0.65f, 0.88f}, {1.62f, 0.72f}, {1.85f, 0.54f}};
            p.windscreenBase = 0.65f;
            p.roofFront = -0.05f;
            p.roofRear = -1.62f;
            p.rearGlassBase = -1.80f;
            p.pillar = -0.72f;
            p.roofRails = true;
            break;
        case CarId::QuenTovanel:  // the long saloon: three boxes, a boot of its own
            p.top = {{-2.15f, 0.66f}, {-2.10f, 0.78f}, {-1.72f, 0.82f}, {-1.22f, 1.09f}, {-0.40f, 1.12f},
                     {0.05f, 1.11f},  {0.82f, 0.80f},  {1.95f, 0.67f},  {2.15f, 0.52f}};
            p.deck = {{-2.15f, 0.66f}, {-2.10f, 0.78f}, {-1.72f, 0.82f},
                      {0.82f, 0.80f},  {1.95f, 0.67f},  {2.15f, 0.52f}};
            p.windscreenBase = 0.82f;
            p.roofFront = 0.02f;
            p.roofRear = -1.18f;
            p.rearGlassBase = -1.72f;
            p.pillar = -0.55f;
            break;
        case CarId::QuenXR:  // the low coupe: a fastback over a short tail, with a lip spoiler
            p.top = {{-1.95f, 0.62f}, {-1.90f, 0.74f}, {-1.55f, 0.80f}, {-1.00f, 1.07f}, {-0.55f, 1.10f},
                     {-0.10f, 1.09f}, {0.60f, 0.80f},  {1.75f, 0.66f},  {1.95f, 0.50f}};
            p.deck = {{-1.95f, 0.62f}, {-1.90f, 0.74f}, {-1.55f, 0.80f},
                      {0.60f, 0.80f},  {1.75f, 0.66f},  {1.95f, 0.50f}};
            p.windscreenBase = 0.60f;
            p.roofFront = -0.10f;
            p.roofRear = -1.00f;
            p.rearGlassBase = -1.55f;
            p.pillar = -0.45f;
            p.spoiler = true;
            break;
    }
    return p;
}

// Height of a side-view line at z (points in z order), held flat past its ends.
float At(const std::vector<Vector2>& line, float z) {
    if (z <= line.front().x) return line.front().y;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (z <= line[i].x) {
            const float t = (z - line[i - 1].x) / std::max(line[i].x - line[i - 1].x, 1e-6f);
            return line[i - 1].y + (line[i].y - line[i - 1].y) * t;
        }
    }
    return line.back().y;
}

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Everything one body is built from: its side view and the sizes from the tuning.
struct Layout {
    Profile profile;
    float halfLength = 0, halfWidth = 0;
    float frontAxle = 0, rearAxle = 0;
    float wheelCentre = 0, wheelRadius = 0, archRadius = 0;
    float sill = 0.21f;  // underside of the body between the arches (m)
};

Layout LayoutOf(CarId variant) {
    const CarTuning& tuning = CarTunings::For(variant);
    Layout l;
    l.profile = ProfileOf(variant);
    l.halfLength = tuning.bodySize.z * 0.5f;
    // A little narrower than the body's collider, so the tyres stand out past the flanks and
    // read from behind.
    l.halfWidth = tuning.bodySize.x * 0.5f - 0.05f;
    l.frontAxle = tuning.frontAxle;
    l.rearAxle = tuning.rearAxle;
    l.wheelCentre = tuning.wheelRadius;
    // A touch larger than the physics wheel: the tyre sits a little into the road, as if loaded.
    l.wheelRadius = tuning.wheelRadius + 0.025f;
    l.archRadius = l.wheelRadius + 0.035f;
    return l;
}

// One cross-section of the body: its right half from the bottom of the side to the middle of the
// roof; the left half mirrors it.
constexpr int kHalfPoints = 6;
constexpr int kPoints = kHalfPoints * 2 - 1;  // across, the middle point once

struct Station {
    float z = 0;
    std::array<Vector3, kPoints> points;
    std::array<float, kPoints> across;  // x before the ends narrow, for the decal's u (m)
};

Station StationAt(const Layout& l, float z) {
    const Profile& p = l.profile;
    // Narrower toward the nose and the tail, so the ends read rounded from the chase camera.
    const float end = SmoothStep((std::fabs(z) / l.halfLength - 0.72f) / 0.28f);
    const float hw = l.halfWidth * (1.0f - 0.08f * end);
    float bottom = l.sill;
    for (float axle : {l.frontAxle, l.rearAxle}) {
        const float d = z - axle;
        if (std::fabs(d) < l.archRadius) {
            bottom = std::max(bottom, l.wheelCentre + std::sqrt(l.archRadius * l.archRadius - d * d));
        }
    }
    const float deck = At(p.deck, z);
    const float top = std::max(At(p.top, z), deck);
    bottom = std::min(bottom, deck - 0.04f);
    const float cabin = SmoothStep((top - deck) / 0.22f);  // 0 over bonnet and boot, 1 under the roof
    const std::array<Vector2, kHalfPoints> half{{
        {hw, bottom},
        {hw, std::max(bottom, deck - 0.11f)},
        {hw - 0.05f, deck},                    // the shoulder
        {hw * 0.86f, deck + 0.015f * cabin},   // foot of the side glass
        {hw * (0.86f - 0.16f * cabin), top},   // roof edge, leaning in
        {0.0f, top + 0.02f + 0.015f * cabin},  // crown
    }};
    Station s;
    s.z = z;
    for (int i = 0; i < kHalfPoints; ++i) {
        const Vector2 q = half[static_cast<std::size_t>(i)];
        const float nominal = q.x / std::max(hw, 1e-3f) * l.halfWidth;
        s.points[static_cast<std::size_t>(i)] = {q.x, q.y, z};
        s.points[static_cast<std::size_t>(kPoints - 1 - i)] = {-q.x, q.y, z};
        s.across[static_cast<std::size_t>(i)] = nominal;
        s.across[static_cast<std::size_t>(kPoints - 1 - i)] = -nominal;
    }
    return s;
}

// Stations along the car: evenly spaced, plus every corner of the side view and the glass edges.
std::vector<Station> Stations(const Layout& l) {
    std::vector<float> zs;
    constexpr int kSteps = 30;
    for (int i = 0; i <= kSteps; ++i)
        zs.push_back(-l.halfLength + 2.0f * l.halfLength * static_cast<float>(i) / kSteps);
    for (const Vector2& q : l.profile.top) zs.push_back(q.x);
    for (const Vector2& q : l.profile.deck) zs.push_back(q.x);
    const Profile& p = l.profile;
    for (float z : {p.windscreenBase, p.roofFront, p.roofRear, p.rearGlassBase, p.pillar - 0.06f, p.pillar + 0.06f})
        zs.push_back(z);
    for (float axle : {l.frontAxle, l.rearAxle}) {
        for (int i = 0; i <= 6; ++i) zs.push_back(axle - l.archRadius + l.archRadius * static_cast<float>(i) / 3.0f);
    }
    std::sort(zs.begin(), zs.end());
    std::vector<Station> out;
    for (float z : zs) {
        z = std::clamp(z, -l.halfLength, l.halfLength);
        if (!out.empty() && z - out.back().z < 0.02f) continue;
        out.push_back(StationAt(l, z));
    }
    return out;
}

// Which sub-mesh a strip between two stations draws in: glass for the windscreen, the rear glass
// and the side windows (between the pillars), paint elsewhere.
int SlotOf(const Profile& p, int segment, float z) {
    const bool roof = segment == kHalfPoints - 2 || segment == kHalfPoints - 1;
    const bool side = segment == kHalfPoints - 3 || segment == kHalfPoints;
    if (roof && ((z > p.roofFront && z < p.windscreenBase) || (z > p.rearGlassBase && z < p.roofRear)))
        return CarBodyMeshes::Glass;
    if (side && z > p.rearGlassBase + 0.1f && z < p.windscreenBase - 0.14f && std::fabs(z - p.pillar) > 0.06f)
        return CarBodyMeshes::Glass;
    return CarBodyMeshes::Paint;
}

// Paint shading baked into the vertices: darker low down, where the road's bounce light is weak,
// so the sides read as curved under one sun.
Color Shade(float y) {
    const float t = SmoothStep((y - 0.2f) / 0.65f);
    const float v = 0.62f + 0.38f * t;
    return {v, v, v, 1.0f};
}

void AddShadedQuad(MeshBuilder& b, Vector3 a, Vector3 c, Vector3 d, Vector3 e) {
    Vector3 n = Vector3::Cross(c - a, e - a);
    if (n.SqrMagnitude() < 1e-10f) n = Vector3::Cross(d - a, e - c);
    if (n.SqrMagnitude() < 1e-10f) return;
    n = -n.Normalized();  // the cross-sections run round the car so that the cross looks inward
    std::uint32_t idx[4];
    const Vector3 corners[4] = {a, c, d, e};
    for (int i = 0; i < 4; ++i) {
        b.SetColor(Shade(corners[i].y));
        idx[i] = b.AddVertex(corners[i], n, {});
    }
    b.AddFace(idx[0], idx[1], idx[2]);
    b.AddFace(idx[0], idx[2], idx[3]);
}

// The closed end of the loft: a fan from the middle of the first or last cross-section.
void AddCap(MeshBuilder& b, const Station& s, float facing) {
    Vector3 centre{};
    for (const Vector3& q : s.points) centre = centre + q;
    centre = centre * (1.0f / kPoints);
    const Vector3 n{0, 0, facing};
    for (int i = 0; i < kPoints; ++i) {
        const Vector3 a = s.points[static_cast<std::size_t>(i)];
        const Vector3 c = s.points[static_cast<std::size_t>((i + 1) % kPoints)];
        b.SetColor(Shade(centre.y));
        const auto i0 = b.AddVertex(centre, n, {});
        b.SetColor(Shade(a.y));
        const auto i1 = b.AddVertex(a, n, {});
        b.SetColor(Shade(c.y));
        const auto i2 = b.AddVertex(c, n, {});
        b.AddFace(i0, i1, i2);
    }
}

void Box(MeshBuilder& b, Vector3 centre, Vector3 size, Vector3 euler = {}) {
    b.AddMesh(*MeshFactory::Box(size), ModelKit::Place(centre, euler));
}

// Heights of the tail and the nose faces (m).
float TailTop(const Layout& l) { return At(l.profile.deck, -l.halfLength); }
float NoseTop(const Layout& l) { return At(l.profile.deck, l.halfLength); }
float EndHalfWidth(const Layout& l) { return l.halfWidth * 0.92f; }

std::shared_ptr<Engine::Mesh> BodyMesh(const Layout& l) {
    const std::vector<Station> stations = Stations(l);
    MeshBuilder b(CarBodyMeshes::SlotCount);
    for (std::size_t k = 0; k + 1 < stations.size(); ++k) {
        const Station& s0 = stations[k];
        const Station& s1 = stations[k + 1];
        const float mid = (s0.z + s1.z) * 0.5f;
        for (int i = 0; i + 1 < kPoints; ++i) {
            const auto u = static_cast<std::size_t>(i);
            b.SetSubMesh(SlotOf(l.profile, i, mid));
            AddShadedQuad(b, s0.points[u], s1.points[u], s1.points[u + 1], s0.points[u + 1]);
        }
    }
    b.SetSubMesh(CarBodyMeshes::Paint);
    AddCap(b, stations.front(), -1.0f);
    AddCap(b, stations.back(), 1.0f);

    const Profile& p = l.profile;
    const float hw = l.halfWidth, half = l.halfLength;
    b.SetColor(Color::White());
    // Mirrors at the foot of the windscreen's pillars, in paint.
    for (float side : {-1.0f, 1.0f}) {
        const float y = At(p.deck, p.windscreenBase - 0.12f) + 0.09f;
        Box(b, {side * (hw + 0.04f), y, p.windscreenBase - 0.14f}, {0.12f, 0.1f, 0.16f}, {0, side * -10.0f, 0});
    }
    if (p.spoiler) {
        const float z = -half + 0.14f;
        Box(b, {0, At(p.deck, z) + 0.06f, z}, {hw * 1.6f, 0.035f, 0.24f}, {-10, 0, 0});
        for (float side : {-1.0f, 1.0f}) Box(b, {side * hw * 0.6f, At(p.deck, z) + 0.02f, z}, {0.04f, 0.07f, 0.12f});
    }

    // Bumpers in paint over dark lower lips, so the tyres beside them stay apart from the body.
    const float bumperY = l.sill + 0.1f;
    const float endW = EndHalfWidth(l) * 2.0f;
    Box(b, {0, bumperY, half - 0.04f}, {endW + 0.03f, 0.14f, 0.12f});
    Box(b, {0, bumperY, -half + 0.04f}, {endW + 0.03f, 0.14f, 0.12f});

    // Trim: the bumpers' lips, grille, sills, the exhaust pipe, roof rails.
    b.SetSubMesh(CarBodyMeshes::Trim);
    Box(b, {0, l.sill + 0.02f, half - 0.06f}, {endW * 0.9f, 0.06f, 0.12f});
    Box(b, {0, l.sill + 0.02f, -half + 0.06f}, {endW * 0.9f, 0.06f, 0.12f});
    Box(b, {0, NoseTop(l) - 0.14f, half + 0.005f}, {endW * 0.42f, 0.1f, 0.03f});  // grille
    for (float side : {-1.0f, 1.0f}) {
        const float length = (l.frontAxle - l.rearAxle) - 2.0f * l.archRadius - 0.04f;
        Box(b, {side * (hw - 0.01f), l.sill + 0.04f, (l.frontAxle + l.rearAxle) * 0.5f}, {0.05f, 0.09f, length});
    }
    Box(b, {-hw * 0.5f, l.sill + 0.03f, -half - 0.04f}, {0.09f, 0.09f, 0.16f});  // exhaust
    if (p.roofRails) {
        for (float side : {-1.0f, 1.0f}) {
            const float z = (p.roofFront + p.roofRear) * 0.5f;
            Box(b, {side * hw * 0.62f, At(p.top, z) + 0.05f, z}, {0.04f, 0.04f, p.roofFront - p.roofRear});
        }
    }

    // Tail lamps (dim red lenses; the brake lenses light over them) and headlamps.
    const float tailY = TailTop(l) - 0.1f, noseY = NoseTop(l) - 0.08f;
    for (float side : {-1.0f, 1.0f}) {
        b.SetSubMesh(CarBodyMeshes::TailLamp);
        Box(b, {side * (EndHalfWidth(l) - 0.2f), tailY, -half - 0.005f}, {0.34f, 0.12f, 0.04f});
        b.SetSubMesh(CarBodyMeshes::HeadLamp);
        Box(b, {side * (EndHalfWidth(l) - 0.21f), noseY, half + 0.003f}, {0.32f, 0.09f, 0.04f}, {0, side * 8.0f, 0});
    }
    return b.Build("Car body");
}

// The top of the body again, a few millimetres proud of it, where the stripes lie: the deck
// ledges and the roof strips, not the glass; u runs across the car, v from the tail to the nose.
std::shared_ptr<Engine::Mesh> StripeMesh(const Layout& l) {
    const std::vector<Station> stations = Stations(l);
    MeshBuilder b;
    constexpr float kLift = 0.006f;  // m
    const float width = l.halfWidth * 2.0f, length = l.halfLength * 2.0f;
    for (std::size_t k = 0; k + 1 < stations.size(); ++k) {
        const Station& s0 = stations[k];
        const Station& s1 = stations[k + 1];
        const float mid = (s0.z + s1.z) * 0.5f;
        for (int i = 2; i + 3 < kPoints; ++i) {
            if (i == kHalfPoints - 3 || i == kHalfPoints) continue;  // the cabin's sides
            if (SlotOf(l.profile, i, mid) == CarBodyMeshes::Glass) continue;
            const auto u = static_cast<std::size_t>(i);
            const Vector3 a = s0.points[u], c = s1.points[u], d = s1.points[u + 1], e = s0.points[u + 1];
            Vector3 n = Vector3::Cross(c - a, e - a);
            if (n.SqrMagnitude() < 1e-10f) continue;
            n = n.Normalized();
            if (n.y < 0) n = -n;
            const Vector3 lift = n * kLift;
            const float u0 = 0.5f + s0.across[u] / width, u1 = 0.5f + s0.across[u + 1] / width;
            const float v0 = (s0.z + l.halfLength) / length, v1 = (s1.z + l.halfLength) / length;
            b.AddQuad(a + lift, c + lift, d + lift, e + lift, n, {u0, v0}, {u1, v1});
        }
    }
    return b.Build("Car stripes");
}

std::shared_ptr<Engine::Mesh> BrakeLensMesh(const Layout& l) {
    MeshBuilder b;
    const float tailY = TailTop(l) - 0.1f;
    for (float side : {-1.0f, 1.0f})
        Box(b, {side * (EndHalfWidth(l) - 0.2f), tailY, -l.halfLength - 0.03f}, {0.3f, 0.09f, 0.02f});
    return b.Build("Brake lenses");
}

}  // namespace

CarBodyMeshes CarBody::For(CarId variant) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    const Layout l = LayoutOf(variant);
    const std::string key = "Car/" + std::string(Car::CarData::IdName(variant)) + "/";
    CarBodyMeshes m;
    m.body = lib.Mesh(key + "Body", [&] { return BodyMesh(l); });
    m.stripes = lib.Mesh(key + "Stripes", [&] { return StripeMesh(l); });
    m.brakeLenses = lib.Mesh(key + "BrakeLenses", [&] { return BrakeLensMesh(l); });
    const float width = CarTunings::For(variant).wheelWidth + 0.04f;
    m.wheel = lib.Mesh(key + "Wheel", [&] { return MeshFactory::Wheel(l.wheelRadius, width, 20, 5); });
    m.wheelRadius = l.wheelRadius;
    m.rearPlate = {0, TailTop(l) - 0.22f, -l.halfLength - 0.035f};
    m.frontPlate = {0, l.sill + 0.08f, l.halfLength + 0.03f};
    m.exhaust = {-l.halfWidth * 0.5f, l.sill + 0.03f, -l.halfLength - 0.12f};
    return m;
}

}  // namespace Zorvik::Content
