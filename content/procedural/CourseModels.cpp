/*
 * Assembles the course's visible pieces under a root object the caller supplies, merging primitive
 * shapes into meshes and pairing them with painted, textured or glowing materials. Each builder
 * asks the current runtime's GeneratedLibrary for its meshes and materials by name, passing a
 * lambda that makes them, then hangs the parts on the root through ModelKit. Pieces meant to share
 * something use the same name, as the cone and the road guide do for the chevron, so a name has to
 * tell apart whatever varies between calls. Meshes with several submeshes need their materials
 * listed in submesh order.
 */
#include "content/procedural/CourseModels.h"

#include <algorithm>
#include <cmath>

#include "content/procedural/GeneratedLibrary.h"
#include "content/procedural/GeneratedTextures.h"
#include "content/procedural/ModelKit.h"
#include "content/procedural/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFactory.h"

namespace Zorvik::Content {
namespace {

using Engine::Color;
using Engine::MeshBuilder;
using Engine::MeshFactory;
using Engine::Vector2;
using Engine::Vector3;

// The maker captures by reference and moves the texture out, so it has to run within this call and
// at most once. Callers fetch the texture before the call, whether or not the maker is then
// needed.
std::shared_ptr<Engine::Material> Textured(GeneratedLibrary& lib, const std::string& name, Color color,
                                           std::shared_ptr<Engine::Texture> texture, Vector2 scale = {1, 1}) {
    return lib.Material(name, [&] {
        auto m = Engine::Material::Create(name, color);
        m->mainTexture = std::move(texture);
        m->mainTextureScale = scale;
        m->specular = 0.05f;
        return m;
    });
}

// The cone's outline: radius at height y (m).
float ConeRadius(float y) { return 0.165f - (0.165f - 0.03f) * std::clamp((y - 0.04f) / 0.66f, 0.0f, 1.0f); }

std::shared_ptr<Engine::Mesh> ConeMesh() {
    MeshBuilder b(3);
    // Orange and white bands up the body.
    const float bands[] = {0.04f, 0.30f, 0.40f, 0.50f, 0.57f, 0.70f};
    // Six heights give five bands. Even ones are orange, odd ones white, so white runs from 0.30
    // to 0.40 and from 0.50 to 0.57, and the tip is orange.
    for (int i = 0; i + 1 < 6; ++i) {
        b.SetSubMesh(i % 2 == 0 ? 0 : 1);
        std::vector<Vector2> profile{{ConeRadius(bands[i]), bands[i]}, {ConeRadius(bands[i + 1]), bands[i + 1]}};
        // The last band gets one more point on the axis at the same height, which closes the open
        // top with a small flat disc.
        if (i == 4) profile.push_back({0.0f, bands[i + 1]});
        b.AddMesh(*MeshFactory::Lathe(profile, 20));
    }
    // The square rubber foot with a raised lip.
    b.SetSubMesh(2);
    // The slab is centred at half its height, so its underside rests at y 0. The disc on it spans
    // 0.03 to 0.06: it sinks 5 mm into the slab and hides the body's lower rim at 0.04.
    b.AddMesh(*MeshFactory::Box({0.42f, 0.035f, 0.42f}), ModelKit::Place({0, 0.0175f, 0}));
    b.AddMesh(*MeshFactory::Cylinder(0.19f, 0.03f, 20), ModelKit::Place({0, 0.045f, 0}));
    return b.Build("Cone");
}

// Each chevron has its point at y -0.5 and its arm ends at 0.1. The second copy is raised by 0.45,
// so the pair reaches from -0.5 to 0.55 around the origin; anything placing this mesh has to allow
// for that slightly uneven reach.
std::shared_ptr<Engine::Mesh> ChevronMesh() {
    // A flat double chevron pointing down (+Y up), extruded thinly.
    const std::vector<Vector2> outline{{0, -0.5f},  {0.5f, 0.1f},  {0.3f, 0.1f},
                                       {0, -0.25f}, {-0.3f, 0.1f}, {-0.5f, 0.1f}};
    MeshBuilder b;
    b.AddMesh(*MeshFactory::Extrude(outline, 0.06f));
    b.AddMesh(*MeshFactory::Extrude(outline, 0.06f), ModelKit::Place({0, 0.45f, 0}));
    return b.Build("Chevron");
}

// A gantry: two pillars on concrete feet and a banner across with the word on both faces, and a
// line painted on the road beneath. groundY: where the road is in the root's space (m).
void BuildGantry(GeneratedLibrary& lib, Engine::GameObject& root, float groundY, const std::string& word, Color colour,
                 bool chequeredLine) {
    Engine::Transform& t = root.transform();
    // Pillars are 0.7 m wide, so a centre 0.35 m beyond kGateHalfWidth puts their inner faces
    // exactly at 7 m and leaves a 14 m opening.
    const float px = CourseModels::kGateHalfWidth + 0.35f;
    // The word is part of the name because the two gantries differ in colour and lettering; the
    // concrete, chequer, pillar and beam names leave it out and are common to both.
    auto paint = lib.Paint("Gate/" + word + "/Paint", colour, 0.35f, 32.0f);
    auto concrete = Textured(lib, "Course/Concrete", Palette::kConcrete,
                             lib.Texture("Concrete", [] { return GeneratedTextures::Concrete(); }));
    auto banner = lib.Material("Gate/" + word + "/Banner", [&] {
        auto m = Engine::Material::Create("Gate/" + word + "/Banner", Color::White());
        m->mainTexture = GeneratedTextures::Banner(word, colour, lib.SignFont());
        m->specular = 0.05f;
        m->lit = false;  // signs stay readable in any light
        return m;
    });
    auto chequer = Textured(lib, "Course/Chequer", Color::White(),
                            lib.Texture("Chequer", [] { return GeneratedTextures::Checker(8); }));
    auto pillar = lib.Mesh("Gate/Pillar", [] { return MeshFactory::Box({0.7f, 5.6f, 0.7f}); });
    auto foot = lib.Mesh("Gate/Foot", [] { return MeshFactory::Box({1.3f, 0.5f, 1.3f}); });
    // Reaches the outer faces of both pillars: 2 x 7.35 + 0.7 = 15.4 m.
    auto beam = lib.Mesh("Gate/Beam", [px] { return MeshFactory::Box({2.0f * px + 0.7f, 1.6f, 0.5f}); });
    auto face =
        lib.Mesh("Gate/Face", [] { return MeshFactory::Quad(2.0f * CourseModels::kGateHalfWidth - 0.4f, 1.4f); });
    // Slightly wider than the pillar it wraps, 0.74 against 0.7, so it stands 2 cm proud on each
    // side instead of flickering in the same plane.
    auto band = lib.Mesh("Gate/Band", [] { return MeshFactory::Box({0.74f, 0.6f, 0.74f}); });
    // Heights are centres measured from groundY: a 5.6 m pillar sits at 2.8 and a 0.5 m foot at
    // 0.25, so both stand on the road. A change to a box's height needs its offset changed too.
    for (float side : {-1.0f, 1.0f}) {
        ModelKit::AddPart(t, side < 0 ? "PillarLeft" : "PillarRight", pillar, {paint}, {side * px, groundY + 2.8f, 0});
        ModelKit::AddPart(t, "Foot", foot, {concrete}, {side * px, groundY + 0.25f, 0});
        ModelKit::AddBlobShadow(t, 2.2f, 2.2f, 0.4f, {side * px, groundY, 0});
        ModelKit::AddPart(t, "Band", band, {chequer}, {side * px, groundY + 3.2f, 0});
    }
    ModelKit::AddPart(t, "Beam", beam, {paint}, {0, groundY + 4.9f, 0});
    // The beam is 0.5 m deep, so its faces lie at 0.25 and the banners float 1 cm in front of
    // them. The rear one is turned half round to face the other way, which also keeps its word
    // from reading mirrored.
    ModelKit::AddPart(t, "BannerFront", face, {banner}, {0, groundY + 4.9f, -0.26f});
    ModelKit::AddPart(t, "BannerBack", face, {banner}, {0, groundY + 4.9f, 0.26f}, {0, 180, 0});
    // The two lines differ in depth and texture repeat, hence separate mesh names. Twelve repeats
    // over 14 m make each about 1.17 m long against a depth of 1.2 m, which keeps the chequers
    // nearly square.
    auto line = lib.Mesh(chequeredLine ? "Gate/ChequeredLine" : "Gate/Line", [&] {
        return chequeredLine ? MeshFactory::Plane(2.0f * CourseModels::kGateHalfWidth, 1.2f, 1, 1, {12, 1})
                             : MeshFactory::Plane(2.0f * CourseModels::kGateHalfWidth, 0.45f);
    });
    auto linePaint = chequeredLine ? chequer : lib.Paint("Course/LinePaint", Palette::kLineWhite, 0.05f);
    // 1.5 cm above the road, which also clears the lines BuildGround paints at 1 cm.
    ModelKit::AddPart(t, "Line", line, {linePaint}, {0, groundY + 0.015f, 0});
}

}  // namespace

ConeParts CourseModels::BuildCone(Engine::GameObject& root) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    ConeParts parts;
    parts.root = &root;
    auto mesh = lib.Mesh("Cone", [] { return ConeMesh(); });
    // The paints follow ConeMesh's submesh order: orange, white, rubber. Reordering either side
    // alone would swap the colours.
    parts.body = &ModelKit::AddPart(root.transform(), "Body", mesh,
                                    {lib.Paint("Cone/Orange", Palette::kConeOrange, 0.3f, 20.0f),
                                     lib.Paint("Cone/Reflective", Palette::kReflectiveWhite, 0.6f, 40.0f),
                                     lib.Paint("Cone/Rubber", Palette::kRubber, 0.05f)});
    ModelKit::AddBlobShadow(root.transform(), 0.8f, 0.8f, 0.45f);
    parts.head = &ModelKit::AddEmpty(root.transform(), "Head", {0, kConeHeight * 0.9f, 0}).transform();
    auto chevron = lib.Mesh("Chevron", [] { return ChevronMesh(); });
    // At half scale the chevrons hang from about 1.10 to 1.63 m, so the lower point floats 0.4 m
    // above the cone's tip. The arrow is left switched on; a caller that doesn't want it has to
    // deactivate it through parts.arrow.
    Engine::MeshRenderer& arrow =
        ModelKit::AddPart(root.transform(), "Arrow", chevron, {lib.Glow("Cone/Arrow", Palette::kGuideGreen)},
                          {0, 1.35f, 0}, {}, {0.5f, 0.5f, 0.5f});
    parts.arrow = &arrow.gameObject();
    return parts;
}

void CourseModels::BuildStartGate(Engine::GameObject& root) {
    BuildGantry(GeneratedLibrary::Current(), root, -3.0f, "START", Palette::kGateBlue, false);
}

FinishGateParts CourseModels::BuildFinishGate(Engine::GameObject& root) {
    BuildGantry(GeneratedLibrary::Current(), root, 0.0f, "FINISH", Palette::kBarrierRed, true);
    FinishGateParts parts;
    parts.root = &root;
    // The ends sit at the pillars' inner faces, 0.6 m above the road, so the test line spans the
    // whole 14 m opening.
    parts.origin = &ModelKit::AddEmpty(root.transform(), "Origin", {-kGateHalfWidth, 0.6f, 0}).transform();
    parts.end = &ModelKit::AddEmpty(root.transform(), "End", {kGateHalfWidth, 0.6f, 0}).transform();
    return parts;
}

void CourseModels::BuildRoadHelper(Engine::GameObject& root) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    Engine::Transform& t = root.transform();
    const float ground = 0.5f;  // the origin lies half a metre under the road
    auto beamGlow = lib.Glow("Guide/Beam", Palette::kGuideGreen.WithAlpha(0.35f), true);
    auto solidGlow = lib.Glow("Guide/Marker", Palette::kGuideGreen);
    auto beam = lib.Mesh("Guide/Beam", [] { return MeshFactory::Cylinder(0.12f, 3.0f, 16); });
    auto ring = lib.Mesh("Guide/Ring", [] { return MeshFactory::Torus(0.9f, 0.07f, 32, 8); });
    auto chevron = lib.Mesh("Chevron", [] { return ChevronMesh(); });
    // Turning this three-point outline in only four steps gives a faceted diamond, 0.7 m tall,
    // rather than a round spindle.
    auto diamond = lib.Mesh("Guide/Diamond", [] {
        return MeshFactory::Lathe({{0, -0.35f}, {0.28f, 0}, {0, 0.35f}}, 4);
    });
    // The beam fills 0 to 3 m above the road, and the marker's lower point starts at 3.05 m, just
    // clear of its top.
    ModelKit::AddPart(t, "Beam", beam, {beamGlow}, {0, ground + 1.5f, 0});
    ModelKit::AddPart(t, "Ring", ring, {solidGlow}, {0, ground + 0.03f, 0});
    ModelKit::AddPart(t, "Marker", diamond, {solidGlow}, {0, ground + 3.4f, 0});
    ModelKit::AddPart(t, "Chevron", chevron, {solidGlow}, {0, ground + 2.3f, 0});
    // A second chevron at right angles to the first, since a single flat one would nearly vanish
    // when seen edge-on.
    ModelKit::AddPart(t, "ChevronCross", chevron, {solidGlow}, {0, ground + 2.3f, 0}, {0, 90, 0});
}

Engine::MeshRenderer& CourseModels::BuildWall(Engine::GameObject& root, float length) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    // Keeps the extrusion from collapsing: zero, negative or very short lengths all become 0.5 m.
    // The clamped value is used for the mesh, its key and the stripe repeat alike.
    length = std::max(0.5f, length);
    // Jersey barrier profile (x across, y up), extruded along the wall in one piece; the paint's
    // stripes repeat every 2 m.
    const std::vector<Vector2> profile{{-0.32f, 0},    {0.32f, 0},           {0.32f, 0.08f},
                                       {0.16f, 0.3f},  {0.11f, kWallHeight}, {-0.11f, kWallHeight},
                                       {-0.16f, 0.3f}, {-0.32f, 0.08f}};
    // Length in whole centimetres, so 20 m gives "Wall/2000" and walls of equal length ask for the
    // same mesh.
    const std::string key = "Wall/" + std::to_string(static_cast<int>(std::round(length * 100)));
    auto mesh = lib.Mesh(key, [&] { return MeshFactory::Extrude(profile, length); });
    // Transparent from the start because walls fade. The stripe repeat is left out here since it
    // depends on length; it is set below on the renderer's own material, where a 20 m wall gets 10
    // repeats.
    auto paint = lib.Material("Course/Wall", [&] {
        auto m = Engine::Material::Create("Wall", Color::White(), Engine::RenderMode::Transparent);
        m->mainTexture = GeneratedTextures::BarrierStripes();
        m->specular = 0.1f;
        return m;
    });
    Engine::MeshRenderer& r = ModelKit::AddPart(root.transform(), "Barrier", mesh, {paint});
    // Its own copy, to fade on its own; the stripes repeat along it.
    r.GetMaterial()->mainTextureScale = {1.0f, length / 2.0f};
    return r;
}

void CourseModels::BuildGround(Engine::GameObject& root, float width, float depth) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    Engine::Transform& t = root.transform();
    auto asphaltTexture = lib.Texture("Asphalt", [] { return GeneratedTextures::Asphalt(); });
    auto grassTexture = lib.Texture("Grass", [] { return GeneratedTextures::Grass(); });
    auto asphalt = Textured(lib, "Course/Asphalt", Palette::kAsphalt, asphaltTexture);
    auto grass = Textured(lib, "Course/Grass", Palette::kGrass, grassTexture);
    const std::string size = std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(depth));
    // The asphalt texture repeats every 8 m, so a 360 m width takes 45 repeats and the grain keeps
    // its size on any ground.
    auto road = lib.Mesh("Ground/Asphalt/" + size, [&] {
        return MeshFactory::Plane(width, depth, 8, 8, {width / 8.0f, depth / 8.0f});
    });
    constexpr float kGrassSize = 1600.0f;
    // The field's size is fixed, so its name needs none. It lies 3 cm lower than the asphalt,
    // which therefore covers it wherever the two overlap.
    auto field = lib.Mesh("Ground/Grass", [] {
        return MeshFactory::Plane(kGrassSize, kGrassSize, 16, 16, {kGrassSize / 6.0f, kGrassSize / 6.0f});
    });
    ModelKit::AddPart(t, "Asphalt", road, {asphalt});
    ModelKit::AddPart(t, "Grass", field, {grass}, {0, -0.03f, 0});
    // Painted lines: an edge line all round and a grid of faint bay lines.
    auto linePaint = lib.Paint("Course/LinePaint", Palette::kLineWhite, 0.05f);
    auto bayPaint = lib.Paint("Course/BayPaint", Color(0.62f, 0.62f, 0.6f), 0.05f);
    auto lines = lib.Mesh("Ground/Lines/" + size, [&] {
        MeshBuilder b(2);
        const float inset = 1.5f, w = 0.3f;
        const float hx = width * 0.5f - inset, hz = depth * 0.5f - inset;
        // Lays one flat strip from the first point to the second, widened by half of lineWidth to
        // either side. The points must differ, because the direction between them is normalised.
        auto along = [&](float x0, float z0, float x1, float z1, float lineWidth) {
            const Vector3 a{x0, 0, z0}, c{x1, 0, z1};
            const Vector3 dir = (c - a).Normalized();
            const Vector3 side = Vector3::Cross(Vector3::Up(), dir) * (lineWidth * 0.5f);
            b.AddQuad(a - side, c - side, c + side, a + side, Vector3::Up());
        };
        b.SetSubMesh(0);
        along(-hx, -hz, hx, -hz, w);
        along(hx, -hz, hx, hz, w);
        along(hx, hz, -hx, hz, w);
        along(-hx, hz, -hx, -hz, w);
        b.SetSubMesh(1);
        // Rows start 25 m in from the left edge line and stop at least 10 m short of the right
        // one. For a 360 m width, hx is 178.5 and x runs from -153.5 to 146.5, making 13 rows. A
        // ground 38 m wide or less gets none.
        for (float x = -hx + 25.0f; x < hx - 10.0f; x += 25.0f) {
            // Each dash is 3 m long and starts 6 m after the last, leaving 3 m gaps.
            for (float z = -hz + 6.0f; z < hz - 6.0f; z += 6.0f) along(x, z, x, z + 3.0f, 0.15f);  // dashes
        }
        return b.Build("Lines");
    });
    ModelKit::AddPart(t, "Lines", lines, {linePaint, bayPaint}, {0, 0.01f, 0});
}

Engine::MeshRenderer& CourseModels::BuildWelcomeSign(Engine::GameObject& root) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    Engine::Transform& t = root.transform();
    auto steel = lib.Paint("Sign/Steel", Color(0.45f, 0.47f, 0.5f), 0.5f, 40.0f);
    auto post = lib.Mesh("Sign/Post", [] { return MeshFactory::Cylinder(0.15f, 6.0f, 12); });
    auto back = lib.Mesh("Sign/Back", [] { return MeshFactory::Box({8.4f, 4.4f, 0.25f}); });
    auto face = lib.Mesh("Sign/Face", [] { return MeshFactory::Quad(8.0f, 4.0f); });
    // The posts stand behind the panel: their centres at z 0.2 leave their front at 0.05, inside
    // the 0.25 m thick back and hidden from the front.
    for (float side : {-1.0f, 1.0f}) ModelKit::AddPart(t, "Post", post, {steel}, {side * 3.2f, 3.0f, 0.2f});
    ModelKit::AddPart(t, "Back", back, {steel}, {0, 5.6f, 0.0f});
    // A plain light face that stands in until the caller puts a city's material on the returned
    // renderer.
    auto blank = lib.Glow("Sign/Blank", Color(0.9f, 0.9f, 0.9f));
    return ModelKit::AddPart(t, "Face", face, {blank}, {0, 5.6f, -0.14f});
}

Engine::ParticleSystem& CourseModels::AddExhaustPuff(Engine::Transform& parent, std::string name) {
    Engine::GameObject& o = ModelKit::AddEmpty(parent, std::move(name));
    Engine::ParticleSystem& p = o.AddComponent<Engine::ParticleSystem>();
    // One play emits for 0.25 s at 40 per second plus a burst of 6, about 16 particles, well
    // inside the limit of 40 even if two puffs overlap. The last ones are gone roughly 0.85 s
    // after the start.
    p.looping = false;
    p.duration = 0.25f;
    p.emissionRate = 40.0f;
    p.burstCount = 6;
    p.startLifetime = 0.6f;
    p.startSpeed = 2.5f;
    p.startSize = 0.12f;
    p.endSize = 0.7f;
    p.startColor = Color(0.45f, 0.45f, 0.47f, 0.55f);
    // Zero alpha at the end lets each particle fade out while it grows, instead of popping away.
    p.endColor = Color(0.6f, 0.6f, 0.62f, 0.0f);
    p.direction = {0, 0.15f, -1};
    p.spreadAngle = 12.0f;
    p.shapeRadius = 0.03f;
    // Points upwards, so the smoke drifts up rather than falling.
    p.gravity = {0, 0.3f, 0};
    p.maxParticles = 40;
    return p;
}

Engine::LineRenderer& CourseModels::BuildSkidMarkLine(Engine::GameObject& root) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    root.transform().SetEulerAngles({90, 0, 0});  // forward points down: the ribbon lies flat
    Engine::LineRenderer& line = root.AddComponent<Engine::LineRenderer>();
    // The ribbon takes its facing from the transform's Z axis instead of turning to the camera, so
    // the rotation set above is what keeps it on the road.
    line.alignment = Engine::LineAlignment::TransformZ;
    line.textureMode = Engine::LineTextureMode::Tile;
    line.startWidth = line.endWidth = 0.32f;
    line.SetSharedMaterial(lib.Material("Materials/SkidMark", [] {
        auto m = Engine::Material::Create("SkidMark", Color::White(), Engine::RenderMode::Transparent);
        m->mainTexture = GeneratedTextures::SkidMark();
        m->mainTextureScale = {0.5f, 1.0f};
        m->lit = false;
        return m;
    }));
    return line;
}

}  // namespace Zorvik::Content
