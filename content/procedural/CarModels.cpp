/*
 * Builds a car's visible model from a side-view outline of (z, y) points and a few sizes. ShapeOf
 * picks the numbers for a variant, Silhouette cuts the wheel arches, Panel extrudes the outline
 * across the car and Shape3D pinches it, so body, side windows, glass and decal shell follow the
 * same curves. Build hangs the resulting meshes under root with wheels, lights, exhausts and
 * plates, and returns pointers to the parts a caller repaints, turns or switches. Dimensions reads
 * the same Shape, so reported and drawn sizes share one source.
 */
#include "content/procedural/CarModels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/procedural/CourseModels.h"
#include "content/procedural/GeneratedAssets.h"
#include "content/procedural/GeneratedLibrary.h"
#include "content/procedural/GeneratedTextures.h"
#include "content/procedural/ModelKit.h"
#include "content/procedural/Palette.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFactory.h"

namespace Zorvik::Content {
namespace {

using Engine::Color;
using Engine::Matrix4x4;
using Engine::Mesh;
using Engine::MeshBuilder;
using Engine::MeshFactory;
using Engine::Vector2;
using Engine::Vector3;

// A body's side view and where its glass lies, (z, y) in metres.
struct Shape {
    CarDimensions size;
    // Points are also read by index: upper[1].y sets the lamp height and upper[3].x the spoiler
    // position, so inserting a point near the rear moves those parts.
    std::vector<Vector2> upper;  // rear bottom, over the roof, to front bottom
    Vector2 windscreenBase, windscreenTop;
    Vector2 rearGlassBottom, rearGlassTop;
    std::vector<Vector2> sideWindow;
    float sill = 0.30f;  // underside of the body (m)
    float belt = 0.95f;  // where the sides start to lean in (m)
    float roof = 1.42f;
    bool spoiler = false;
    bool roofRails = false;
    bool cladding = false;
};

// A name that matches neither test gets the last branch, the hatchback. Each outline starts and
// ends at the sill height, so the underside that Silhouette adds joins it without a step.
Shape ShapeOf(std::string_view variant) {
    Shape s;
    if (variant == "QuenLumo") {
        s.size = {4.45f, 1.78f, 1.44f, 2.70f, 1.54f, 0.32f, 0.215f};
        s.upper = {{-2.225f, 0.30f}, {-2.225f, 0.66f}, {-2.16f, 0.92f}, {-1.70f, 0.98f}, {-1.22f, 1.40f},
                   {0.05f, 1.44f},   {0.80f, 1.02f},   {2.05f, 0.84f},  {2.225f, 0.66f}, {2.20f, 0.30f}};
        s.windscreenBase = {0.80f, 1.02f};
        s.windscreenTop = {0.05f, 1.44f};
        // Glass end points repeat neighbouring outline points, here upper[3] and upper[4]; if they
        // part, the pane no longer lies on the body's slope.
        s.rearGlassBottom = {-1.70f, 0.98f};
        s.rearGlassTop = {-1.22f, 1.40f};
        s.sideWindow = {{-1.55f, 1.03f}, {-1.14f, 1.35f}, {0.0f, 1.39f}, {0.72f, 1.05f}};
        s.belt = 0.97f;
        s.roof = 1.44f;
    } else if (variant == "QuenTovanel") {
        s.size = {4.30f, 1.82f, 1.66f, 2.62f, 1.58f, 0.36f, 0.235f};
        s.upper = {{-2.15f, 0.38f}, {-2.15f, 0.78f}, {-2.10f, 1.12f}, {-1.98f, 1.62f}, {-0.10f, 1.66f},
                   {0.78f, 1.18f},  {2.00f, 1.00f},  {2.15f, 0.80f},  {2.13f, 0.38f}};
        s.windscreenBase = {0.78f, 1.18f};
        s.windscreenTop = {-0.10f, 1.66f};
        s.rearGlassBottom = {-2.10f, 1.12f};
        s.rearGlassTop = {-1.98f, 1.62f};
        s.sideWindow = {{-1.90f, 1.18f}, {-1.86f, 1.55f}, {-0.18f, 1.60f}, {0.70f, 1.20f}};
        s.sill = 0.38f;
        s.belt = 1.12f;
        s.roof = 1.66f;
        s.roofRails = true;
        s.cladding = true;
    } else {
        s.size = {3.95f, 1.74f, 1.42f, 2.50f, 1.50f, 0.31f, 0.205f};
        s.upper = {{-1.975f, 0.30f}, {-1.975f, 0.64f}, {-1.93f, 0.96f}, {-1.78f, 1.38f}, {-0.30f, 1.42f},
                   {0.55f, 1.00f},   {1.80f, 0.82f},   {1.975f, 0.64f}, {1.95f, 0.30f}};
        s.windscreenBase = {0.55f, 1.00f};
        s.windscreenTop = {-0.30f, 1.42f};
        s.rearGlassBottom = {-1.93f, 0.96f};
        s.rearGlassTop = {-1.78f, 1.38f};
        s.sideWindow = {{-1.72f, 1.02f}, {-1.64f, 1.33f}, {-0.36f, 1.37f}, {0.47f, 1.03f}};
        s.spoiler = true;
    }
    return s;
}

// The side view with the wheel arches cut out of the bottom edge.
std::vector<Vector2> Silhouette(const Shape& s) {
    // The upper line ends at the front bottom, so the underside must run back from there, front
    // arch before rear, or the outline would cross itself.
    std::vector<Vector2> outline = s.upper;
    // The arch radius is 7 cm larger than the tyre's. For the hatchback r is 0.31 and archR 0.38,
    // so the front arch around z = 1.25 runs from 1.63 back to 0.87.
    const float r = s.size.wheelRadius, archR = r + 0.07f;
    for (float zc : {s.size.wheelBase * 0.5f, -s.size.wheelBase * 0.5f}) {
        outline.push_back({zc + archR, s.sill});
        for (int i = 1; i < 12; ++i) {
            const float a = 3.14159265f * static_cast<float>(i) / 12.0f;
            // The angle grows from 0 to pi, walking the arc from front to rear. At i = 6 the
            // hatchback's arch peaks at 0.31 + 0.38 - 0.02 = 0.67; the max keeps points from
            // dropping below the sill.
            outline.push_back({zc + archR * std::cos(a), std::max(s.sill, r + archR * std::sin(a) - 0.02f)});
        }
        outline.push_back({zc - archR, s.sill});
    }
    return outline;
}

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Rounds the slab-sided extrusion: narrower toward the ends and above the belt line.
Vector3 Shape3D(const Shape& s, Vector3 p) {
    const float half = s.size.length * 0.5f;
    // Full width up to 70% of the half length, then down to 0.89 at the bumpers. On the hatchback
    // half is 1.975, so the taper starts at |z| = 1.38.
    const float ends = 1.0f - 0.11f * SmoothStep((std::fabs(p.z) / half - 0.7f) / 0.3f);
    // Sides stay upright to the belt and reach 0.87 of their width at the roof. The floor of 0.1
    // avoids dividing by zero if roof and belt meet.
    const float lean = 1.0f - 0.13f * std::clamp((p.y - s.belt) / std::max(0.1f, s.roof - s.belt), 0.0f, 1.0f);
    return {p.x * ends * lean, p.y, p.z};
}

// Extrudes a side view across the car (width w, m) and rounds it.
std::shared_ptr<Mesh> Panel(const Shape& s, const std::vector<Vector2>& sideView, float w) {
    auto slab = MeshFactory::Extrude(sideView, w);
    MeshBuilder b;
    // The quarter turn lays the outline's first coordinate along z and the extruded width along x,
    // the axes Shape3D works in, so it has to come before the rounding.
    b.AddMesh(*slab, Matrix4x4::Rotate(Engine::Quaternion::Euler(0, -90, 0)));
    auto mesh = b.Build("Panel");
    std::vector<Vector3> v = mesh->Vertices();
    for (Vector3& p : v) p = Shape3D(s, p);
    mesh->SetVertices(std::move(v));
    mesh->RecalculateNormals();  // faces keep their own vertices: stays faceted, follows the rounding
    return mesh;
}

// A flat quad of glass lying on the slope between two side-view points, inset from the sides.
void AddGlass(MeshBuilder& b, const Shape& s, Vector2 low, Vector2 high, float outward) {
    const float hw = s.size.width * 0.5f - 0.13f;
    const Vector3 a{-hw, low.y, low.x}, c{hw, high.y, high.x};
    Vector3 p0 = Shape3D(s, {-hw, low.y, low.x}), p1 = Shape3D(s, {-hw, high.y, high.x});
    Vector3 p2 = Shape3D(s, {hw, high.y, high.x}), p3 = Shape3D(s, {hw, low.y, low.x});
    const Vector3 along = p1 - p0;
    // Crossing with the x axis gives a normal with no sideways part, but its sign depends on the
    // slope. The hatchback's windscreen gives (0, 0.85, 0.42) before scaling, up and forward; its
    // rear glass gives (0, -0.15, 0.42), into the cabin, so the test with outward = -1 flips it.
    Vector3 n = Vector3::Cross(Vector3::Right(), along).Normalized();
    if (Vector3::Dot(n, Vector3{0, 1, outward}) < 0) n = -n;
    const Vector3 lift = n * 0.012f;
    // Shrink a little toward the middle so pillars frame the glass.
    const Vector3 mid = (p0 + p2) * 0.5f;
    const auto in = [&](Vector3 p) { return mid + (p - mid) * 0.94f + lift; };
    (void)a;
    (void)c;
    b.AddQuad(in(p0), in(p1), in(p2), in(p3), n);
}

std::shared_ptr<Mesh> BodyMesh(const Shape& s) {
    // Sub-mesh numbers are the contract with Build, whose material list for this mesh must keep
    // the same order.
    MeshBuilder b(6);  // paint, glass, trim, chrome, tail lenses, headlamps
    const float w = s.size.width, L = s.size.length, half = L * 0.5f;
    b.SetSubMesh(0);
    b.AddMesh(*Panel(s, Silhouette(s), w));
    // Mirrors in paint.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 at = Shape3D(s, {side * (w * 0.5f + 0.05f), s.belt + 0.08f, s.windscreenBase.x - 0.1f});
        b.AddMesh(*MeshFactory::Box({0.12f, 0.11f, 0.16f}), ModelKit::Place(at, {0, side * -8.0f, 0}));
    }
    if (s.spoiler) {
        // upper[3] is the rear edge of the roof on the only variant with a spoiler; on the
        // saloon's outline the same index is the foot of the rear glass.
        b.AddMesh(*MeshFactory::Box({w * 0.8f, 0.04f, 0.28f}),
                  ModelKit::Place({0, s.roof - 0.02f, s.upper[3].x - 0.02f}, {-8, 0, 0}));
    }
    // Glass: side windows stand just proud of the body, windscreen and rear glass on their slopes.
    b.SetSubMesh(1);
    b.AddMesh(*Panel(s, s.sideWindow, w + 0.03f));
    AddGlass(b, s, s.windscreenBase, s.windscreenTop, 1.0f);
    AddGlass(b, s, s.rearGlassBottom, s.rearGlassTop, -1.0f);
    // Trim: bumpers' lower lips, the grille, sills.
    b.SetSubMesh(2);
    const float bumperY = s.sill + 0.12f;
    b.AddMesh(*MeshFactory::Box({w * 0.86f, 0.16f, 0.12f}), ModelKit::Place({0, bumperY, half - 0.02f}));
    b.AddMesh(*MeshFactory::Box({w * 0.86f, 0.16f, 0.12f}), ModelKit::Place({0, bumperY, -half + 0.02f}));
    b.AddMesh(*MeshFactory::Box({w * 0.42f, 0.12f, 0.06f}), ModelKit::Place({0, bumperY + 0.2f, half - 0.03f}));
    for (float side : {-1.0f, 1.0f}) {
        const float sx = side * (w * 0.5f - 0.02f);
        // The strip is 0.9 m shorter than the wheel base to clear the arches: on the hatchback it
        // ends at z = 0.80 and the arch begins at 0.87. Raising it by half its height keeps its
        // bottom level with the underside.
        b.AddMesh(*MeshFactory::Box({0.06f, s.cladding ? 0.16f : 0.08f, s.size.wheelBase - 0.9f}),
                  ModelKit::Place({sx, s.sill + (s.cladding ? 0.08f : 0.04f), 0}));
    }
    if (s.roofRails) {
        for (float side : {-1.0f, 1.0f}) {
            b.AddMesh(*MeshFactory::Box({0.05f, 0.05f, 1.5f}),
                      ModelKit::Place(
                          {side * (w * 0.5f - 0.22f), s.roof + 0.03f, (s.windscreenTop.x + s.rearGlassTop.x) * 0.5f}));
        }
    }
    // Chrome: the family badge bar across the grille.
    b.SetSubMesh(3);
    b.AddMesh(*MeshFactory::Box({w * 0.44f, 0.025f, 0.065f}), ModelKit::Place({0, bumperY + 0.27f, half - 0.025f}));
    // Tail lenses (dim red) and headlamps.
    const float lampY = s.upper[1].y + 0.12f;
    for (float side : {-1.0f, 1.0f}) {
        b.SetSubMesh(4);
        b.AddMesh(*MeshFactory::Box({0.34f, 0.11f, 0.05f}),
                  ModelKit::Place({side * (w * 0.5f - 0.24f), lampY, -half + 0.01f}));
        b.SetSubMesh(5);
        b.AddMesh(*MeshFactory::Box({0.32f, 0.1f, 0.05f}),
                  ModelKit::Place({side * (w * 0.5f - 0.25f), lampY + 0.02f, half - 0.03f}, {0, side * 12.0f, 0}));
    }
    return b.Build("Car body");
}

// The body again, a hair larger, mapped for the stripe decals: u along the car, the top half of
// the picture on the sides and the bottom half across the top.
std::shared_ptr<Mesh> DecalMesh(const Shape& s) {
    auto shell = Panel(s, Silhouette(s), s.size.width);
    std::vector<Vector3> v = shell->Vertices();
    std::vector<Vector2> uv(v.size());
    const auto& n = shell->Normals();
    const float L = s.size.length, W = s.size.width;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const float u = std::clamp((v[i].z + L * 0.5f) / L, 0.0f, 1.0f);
        // Faces looking mostly sideways take v from 0.5 at the sill to 1 at the roof; the rest
        // take v from 0 on the left to 0.5 on the right. On the hatchback's side, y = 0.86 gives
        // 0.56 / 1.12 = 0.5, so v = 0.75.
        if (std::fabs(n[i].x) > 0.5f) {
            uv[i] = {u, 0.5f + 0.5f * std::clamp((v[i].y - s.sill) / (s.roof - s.sill), 0.0f, 1.0f)};
        } else {
            uv[i] = {u, 0.5f * std::clamp((v[i].x + W * 0.5f) / W, 0.0f, 1.0f)};
        }
        // Grown after its uv is taken, so the picture stays fitted to the body's own size. Height
        // grows about y = 0.8 to push the underside down; growing from the ground would lift it
        // into the body.
        v[i] = Vector3{v[i].x * 1.006f, (v[i].y - 0.8f) * 1.004f + 0.8f, v[i].z * 1.003f};
    }
    shell->SetVertices(std::move(v));
    shell->SetUv(std::move(uv));
    return shell;
}

}  // namespace

CarDimensions CarModels::Dimensions(std::string_view variant) { return ShapeOf(variant).size; }

CarModelParts CarModels::Build(Engine::GameObject& root, std::string_view variantName) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    Engine::ResourceRegistry& resources = Engine::Runtime::Current().Resources();
    // The name becomes part of material folders and mesh keys below, so an unlisted one is
    // replaced before use.
    const std::string variant(std::find(Palette::kCarVariants.begin(), Palette::kCarVariants.end(), variantName) !=
                                      Palette::kCarVariants.end()
                                  ? variantName
                                  : Palette::kCarVariants[0]);
    const Shape shape = ShapeOf(variant);
    const CarDimensions& d = shape.size;
    CarModelParts parts;
    parts.root = &root;
    Engine::Transform& t = root.transform();

    auto paint = resources.Load<Engine::Material>(GeneratedAssets::BodyMaterialFolder(variant),
                                                  "MAT_" + std::string(Palette::DefaultBodyColor(variant)));
    auto glass = lib.Paint("Car/Glass", Palette::kGlass, 0.9f, 90.0f);
    auto trim = lib.Paint("Car/Trim", Palette::kTrim, 0.1f);
    auto chrome = lib.Paint("Car/Chrome", Palette::kChrome, 0.9f, 80.0f);
    auto tail = lib.Paint("Car/TailLens", Color(0.45f, 0.03f, 0.03f), 0.6f, 60.0f);
    auto lamp = lib.Material("Car/Headlamp", [] {
        auto m = Engine::Material::Create("Headlamp", Color(0.95f, 0.95f, 0.9f));
        m->emission = Color(0.55f, 0.55f, 0.5f);
        m->specular = 0.9f;
        m->smoothness = 80.0f;
        return m;
    });
    auto body = lib.Mesh("Car/" + variant + "/Body", [&] { return BodyMesh(shape); });
    Engine::MeshRenderer& bodyRenderer = ModelKit::AddPart(t, "Body", body, {paint, glass, trim, chrome, tail, lamp});
    // A slot is a renderer and an index into its material list: 0 is the paint here, 1 is the rim
    // on the wheels.
    parts.body.push_back({&bodyRenderer, 0});
    ModelKit::AddBlobShadow(t, d.width * 1.25f, d.length * 1.12f, 0.55f);

    auto decalMesh = lib.Mesh("Car/" + variant + "/Decal", [&] { return DecalMesh(shape); });
    // Created anew for each car instead of being asked of the library by key, so new stripes on
    // one car leave the others alone.
    auto decal = Engine::Material::Create("Decal", Color::White(), Engine::RenderMode::Transparent);
    decal->mainTexture = resources.Load<Engine::Texture>(std::string(GeneratedAssets::kDecalFolder), "T_Decals1");
    decal->specular = 0.4f;
    decal->smoothness = 48.0f;
    Engine::MeshRenderer& decalRenderer = ModelKit::AddPart(t, "Decal", decalMesh, {decal});
    parts.decal = {&decalRenderer, 0};

    // Brake lights: bright lenses over the tail lamps, switched by the car.
    const float half = d.length * 0.5f;
    // Height and side offset must match the tail lenses in BodyMesh. The bright lens is a little
    // smaller, and its rear face sits 1.5 cm further back, so it shows in front of the dim one.
    const float lampY = shape.upper[1].y + 0.12f;
    Engine::GameObject& rear = ModelKit::AddEmpty(t, "RearLight");
    auto brake = lib.Glow("Car/BrakeLight", Color(1.0f, 0.12f, 0.08f));
    auto lens = lib.Mesh("Car/BrakeLens", [] { return MeshFactory::Box({0.3f, 0.08f, 0.02f}); });
    for (float side : {-1.0f, 1.0f}) {
        ModelKit::AddPart(rear.transform(), "Lens", lens, {brake},
                          {side * (d.width * 0.5f - 0.24f), lampY, -half - 0.02f});
    }
    parts.rearLight = &rear;

    // Wheels: tyre and rim, one object each, named as the car's wheel list expects.
    auto wheel = lib.Mesh("Car/" + variant + "/Wheel", [&] { return MeshFactory::Wheel(d.wheelRadius, d.wheelWidth); });
    auto rubber = lib.Paint("Car/Tyre", Palette::kRubber, 0.08f, 10.0f);
    auto rim = resources.Load<Engine::Material>(std::string(GeneratedAssets::kRimFolder), "MAT_Wheel1");
    const struct {
        const char* name;
        float side, end;
        Engine::Transform** slot;
    } wheels[] = {{"WheelFrontLeft", -1, 1, &parts.frontLeftWheel},
                  {"WheelFrontRight", 1, 1, &parts.frontRightWheel},
                  {"WheelRearLeft", -1, -1, &parts.rearLeftWheel},
                  {"WheelRearRight", 1, -1, &parts.rearRightWheel}};
    for (const auto& w : wheels) {
        // The centre sits one wheel radius up, so the tyre touches y = 0. Left wheels are turned
        // half round, so the same face of the shared mesh points outward on both sides.
        Engine::MeshRenderer& r = ModelKit::AddPart(
            t, w.name, wheel, {rubber, rim}, {w.side * d.track * 0.5f, d.wheelRadius, w.end * d.wheelBase * 0.5f},
            {0, w.side < 0 ? 180.0f : 0.0f, 0});
        *w.slot = &r.transform();
        parts.wheels.push_back({&r, 1});
    }

    // Exhaust pipes with their puffs.
    auto pipe = lib.Mesh("Car/Pipe", [] {
        MeshBuilder b;
        b.AddMesh(*MeshFactory::Cylinder(0.04f, 0.18f, 12), ModelKit::Place({}, {90, 0, 0}));
        return b.Build("Pipe");
    });
    const int pipes = variant == "QuenXR" ? 2 : 1;
    for (int i = 0; i < pipes; ++i) {
        const float x = pipes == 2 ? (i == 0 ? -0.12f : 0.12f) - 0.45f : -0.5f;
        const Vector3 at{x, shape.sill + 0.02f, -half - 0.02f};
        ModelKit::AddPart(t, "Pipe", pipe, {chrome}, at);
        // The pipe is 0.18 m long about its centre, so 0.1 m back puts the puff 1 cm past its end.
        Engine::GameObject& tip = ModelKit::AddEmpty(t, "ExhaustTip", {at.x, at.y, at.z - 0.1f});
        parts.exhausts.push_back(&CourseModels::AddExhaustPuff(tip.transform(), "Exhaust"));
    }

    // Plates with their numbers: the rear one reads from behind, the front one from ahead.
    auto plateFace = lib.Material("Car/Plate", [] {
        auto m = Engine::Material::Create("Plate", Color::White());
        m->mainTexture = GeneratedTextures::PlateBlank();
        m->specular = 0.2f;
        return m;
    });
    auto plate = lib.Mesh("Car/Plate", [] { return MeshFactory::Box({0.52f, 0.13f, 0.015f}); });
    for (float end : {-1.0f, 1.0f}) {
        const Vector3 at{0, shape.sill + 0.2f, end * (half + 0.01f)};
        Engine::MeshRenderer& p = ModelKit::AddPart(t, end < 0 ? "PlateRear" : "PlateFront", plate, {plateFace}, at,
                                                    {0, end < 0 ? 0.0f : 180.0f, 0});
        // The plate is 15 mm thick, so its face is at z = -0.0075 and the number floats 4.5 mm off
        // it. Turning the front plate half round makes its own -z point forward.
        Engine::GameObject& label = ModelKit::AddEmpty(p.transform(), "PlateNumber", {0, 0, -0.012f});
        Engine::TextMesh& text = label.AddComponent<Engine::TextMesh>();
        text.characterSize = 0.1f;
        text.fontSize = 48;
        text.color = Color(0.96f, 0.96f, 0.96f);
        // The rear plate's text comes first, then the front's.
        parts.numberTexts.push_back(&text);
    }
    return parts;
}

}  // namespace Zorvik::Content
