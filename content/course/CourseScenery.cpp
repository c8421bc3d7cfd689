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

// Soft dark bands on the ground along the foot of every wall, inside and out: the light the
// walls keep off the road, so the arena's edges read as standing on it.
std::shared_ptr<Engine::Mesh> WallShadeMesh() {
    MeshBuilder b;
    constexpr float kReach = 2.5f;  // m
    const Color dark(0, 0, 0, 0.38f), clear(0, 0, 0, 0);
    const float x0 = CourseArena::minX, x1 = CourseArena::maxX, z0 = CourseArena::minZ, z1 = CourseArena::maxZ;
    const float t = CourseArena::wallThickness;
    // Each wall's foot as a line and the way into the course from it.
    struct Foot {
        Vector3 a, c, in;
    };
    const Foot feet[] = {{{x0, 0, z0}, {x1, 0, z0}, {0, 0, 1}},
                         {{x0, 0, z1}, {x1, 0, z1}, {0, 0, -1}},
                         {{x0, 0, z0}, {x0, 0, z1}, {1, 0, 0}},
                         {{x1, 0, z0}, {x1, 0, z1}, {-1, 0, 0}}};
    for (const Foot& f : feet) {
        for (float side : {1.0f, -1.0f}) {
            const Vector3 start = side > 0 ? Vector3{} : -f.in * t;  // the outer face stands a wall's width out
            const Vector3 out = f.in * (kReach * side);
            const Vector3 p[4] = {f.a + start, f.c + start, f.c + start + out, f.a + start + out};
            std::uint32_t idx[4];
            for (int i = 0; i < 4; ++i) {
                b.SetColor(i < 2 ? dark : clear);
                idx[i] = b.AddVertex(p[i], Vector3::Up(), {});
            }
            b.AddFace(idx[0], idx[1], idx[2]);
            b.AddFace(idx[0], idx[2], idx[3]);
        }
    }
    return b.Build("WallShade");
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

    auto shade = lib.Mesh("Arena/WallShade", [] { return WallShadeMesh(); });
    ModelKit::AddPart(arena.transform(), "WallShade", shade, {lib.Glow("Course/WallShade", Color::White(), true)},
                      {0, 0.012f, 0});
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
