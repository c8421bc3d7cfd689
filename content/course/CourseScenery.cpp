#include "content/course/CourseScenery.h"

#include <cmath>
#include <string>

#include "content/course/CourseArena.h"
#include "content/procedural/GeneratedLibrary.h"
#include "content/procedural/GeneratedTextures.h"
#include "content/procedural/ModelKit.h"
#include "content/procedural/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace Zorvik::Content {

namespace {

using Engine::Color;
using Engine::MeshBuilder;
using Engine::Vector3;

// A flat strip of lineWidth (m) from a to c, lying on y = 0, facing up.
void AddStrip(MeshBuilder& b, Vector3 a, Vector3 c, float lineWidth) {
    const Vector3 dir = (c - a).Normalized();
    const Vector3 side = Vector3::Cross(Vector3::Up(), dir) * (lineWidth * 0.5f);
    b.AddQuad(a - side, c - side, c + side, a + side, Vector3::Up());
}

// Gives the named ground part a tiled texture; its material is the arena's own.
void Texture(Engine::GameObject& arena, const char* part, std::shared_ptr<Engine::Texture> texture, Color tint) {
    Engine::Transform* ground = arena.transform().Find(part);
    if (!ground) return;
    auto* renderer = ground->gameObject().GetComponent<Engine::MeshRenderer>();
    if (!renderer || !renderer->GetSharedMaterial()) return;
    const auto material = renderer->GetSharedMaterial();
    material->color = tint;
    material->mainTexture = std::move(texture);
    material->specular = 0.05f;
}

constexpr Color kBlockLight{0.80f, 0.78f, 0.72f};
constexpr Color kBlockBlue{0.55f, 0.63f, 0.72f};
constexpr Color kBlockWarm{0.72f, 0.56f, 0.45f};

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// Deterministic 0..1 from an integer, so every run shows the same skyline.
float Noise(int i) {
    unsigned h = static_cast<unsigned>(i) * 2654435761u;
    h = (h ^ (h >> 15)) * 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

// City blocks in a ring beyond the walls, one mesh in three paints so it costs three draws.
std::shared_ptr<Engine::Mesh> SkylineMesh() {
    MeshBuilder b(3);
    const float margin = 35.0f;  // from the wall to the first row (m)
    const float x0 = CourseArena::minX - margin, x1 = CourseArena::maxX + margin;
    const float z0 = CourseArena::minZ - margin, z1 = CourseArena::maxZ + margin;
    int n = 0;
    auto block = [&](float x, float z) {
        const float w = 10.0f + Noise(n * 3) * 14.0f;
        const float d = 10.0f + Noise(n * 3 + 1) * 14.0f;
        const float h = 8.0f + Noise(n * 3 + 2) * Noise(n * 7 + 5) * 45.0f;
        b.SetSubMesh(n % 3);
        b.AddMesh(*Engine::MeshFactory::Box({w, h, d}), ModelKit::Place({x, h * 0.5f, z}));
        ++n;
    };
    constexpr float kStep = 22.0f;  // from one block to the next (m)
    for (float x = x0; x <= x1; x += kStep) {
        block(x, z0 - Noise(n + 100) * 15.0f);
        block(x, z1 + Noise(n + 200) * 15.0f);
    }
    for (float z = z0 + kStep; z < z1; z += kStep) {
        block(x0 - Noise(n + 300) * 15.0f, z);
        block(x1 + Noise(n + 400) * 15.0f, z);
    }
    return b.Build("Skyline");
}

}  // namespace

void CourseScenery::Dress(Engine::GameObject& arena) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    Texture(arena, "Road", lib.Texture("Asphalt", [] { return GeneratedTextures::Asphalt(); }), Palette::kAsphalt);
    Texture(arena, "Land", lib.Texture("Grass", [] { return GeneratedTextures::Grass(); }), Palette::kGrass);

    // The edge lines run all round, just inside the walls.
    auto lines = lib.Mesh("Arena/EdgeLines", [] {
        MeshBuilder b;
        const float x0 = CourseArena::minX + kLineInset, x1 = CourseArena::maxX - kLineInset;
        const float z0 = CourseArena::minZ + kLineInset, z1 = CourseArena::maxZ - kLineInset;
        AddStrip(b, {x0, 0, z0}, {x1, 0, z0}, kLineWidth);
        AddStrip(b, {x1, 0, z0}, {x1, 0, z1}, kLineWidth);
        AddStrip(b, {x1, 0, z1}, {x0, 0, z1}, kLineWidth);
        AddStrip(b, {x0, 0, z1}, {x0, 0, z0}, kLineWidth);
        return b.Build("EdgeLines");
    });
    ModelKit::AddPart(arena.transform(), "EdgeLines", lines,
                      {lib.Paint("Course/LinePaint", Palette::kLineWhite, 0.05f)}, {0, 0.01f, 0});

    auto skyline = lib.Mesh("Arena/Skyline", [] { return SkylineMesh(); });
    ModelKit::AddPart(
        arena.transform(), "Skyline", skyline,
        {lib.Paint("Scenery/BlockLight", kBlockLight, 0.1f), lib.Paint("Scenery/BlockBlue", kBlockBlue, 0.2f),
         lib.Paint("Scenery/BlockWarm", kBlockWarm, 0.1f)});
}

void CourseScenery::TintSkyline(Color accent) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    lib.Paint("Scenery/BlockWarm", kBlockWarm, 0.1f)->color = Mix(kBlockWarm, accent, 0.7f);
    lib.Paint("Scenery/BlockBlue", kBlockBlue, 0.2f)->color = Mix(kBlockBlue, accent, 0.25f);
}

void CourseScenery::AddStartBox(Engine::GameObject& gate, float groundY, float halfWidth) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    // The start line under the gate and a box behind it that the car waits in.
    auto box = lib.Mesh("Start/Box/" + std::to_string(static_cast<int>(std::lround(halfWidth * 100))), [halfWidth] {
        MeshBuilder b;
        const float x = halfWidth - 1.0f, back = 9.0f;  // the car waits on the gate's +Z side
        AddStrip(b, {-x, 0, 0}, {x, 0, 0}, 0.6f);
        AddStrip(b, {-x, 0, back}, {x, 0, back}, kLineWidth);
        AddStrip(b, {-x, 0, 0}, {-x, 0, back}, kLineWidth);
        AddStrip(b, {x, 0, 0}, {x, 0, back}, kLineWidth);
        return b.Build("StartBox");
    });
    ModelKit::AddPart(gate.transform(), "StartBox", box, {lib.Paint("Course/LinePaint", Palette::kLineWhite, 0.05f)},
                      {0, groundY + 0.015f, 0});
}

}  // namespace Zorvik::Content
