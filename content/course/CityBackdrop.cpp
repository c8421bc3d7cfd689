#include "content/course/CityBackdrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/course/CourseArena.h"
#include "content/procedural/CityMonuments.h"
#include "content/procedural/GeneratedLibrary.h"
#include "content/procedural/ModelKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/RenderModule.h"

namespace Zorvik::Content {

namespace {

using Engine::Color;
using Engine::MeshBuilder;
using Engine::MeshFactory;
using Engine::Vector2;
using Engine::Vector3;

// Deterministic 0..1 from an integer, so every run of a city shows the same skyline.
float Noise(int i) {
    unsigned h = static_cast<unsigned>(i) * 2654435761u;
    h = (h ^ (h >> 15)) * 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

float Between(float lo, float hi, int seed) { return lo + (hi - lo) * Noise(seed); }

// Sub-meshes of a skyline, each drawn in one of the city's four paints.
enum Paint { Walls = 0, Accent, Roofs, Land, PaintCount };

struct Style {
    std::array<Color, PaintCount> paints;
    Color sky, horizon;
};

const std::array<Style, CityBackdrop::kCityCount>& Styles() {
    static const std::array<Style, CityBackdrop::kCityCount> styles{{
        // Jakarta: glass towers in a warm haze.
        {{Color(0.78f, 0.80f, 0.80f), Color(0.36f, 0.50f, 0.66f), Color(0.24f, 0.30f, 0.38f), Color(0.5f, 0.5f, 0.5f)},
         Color(0.36f, 0.56f, 0.84f),
         Color(0.84f, 0.84f, 0.80f)},
        // Bandung: cream houses under terracotta roofs, green mountains all round, cool air.
        {{Color(0.88f, 0.84f, 0.74f), Color(0.30f, 0.46f, 0.28f), Color(0.66f, 0.30f, 0.18f),
          Color(0.22f, 0.40f, 0.24f)},
         Color(0.32f, 0.54f, 0.80f),
         Color(0.76f, 0.85f, 0.90f)},
        // Surabaya: the port, warehouses, red cranes, stacked containers.
        {{Color(0.66f, 0.66f, 0.64f), Color(0.80f, 0.20f, 0.14f), Color(0.18f, 0.36f, 0.62f),
          Color(0.85f, 0.55f, 0.15f)},
         Color(0.28f, 0.52f, 0.88f),
         Color(0.88f, 0.87f, 0.80f)},
        // Yogyakarta: low houses under dark stepped roofs, palms, the volcano behind.
        {{Color(0.90f, 0.86f, 0.76f), Color(0.24f, 0.44f, 0.20f), Color(0.36f, 0.24f, 0.16f),
          Color(0.44f, 0.44f, 0.46f)},
         Color(0.36f, 0.54f, 0.84f),
         Color(0.92f, 0.85f, 0.74f)},
        // Semarang: white colonial blocks with red gables, a domed church, hills behind.
        {{Color(0.94f, 0.93f, 0.88f), Color(0.30f, 0.48f, 0.30f), Color(0.70f, 0.22f, 0.14f),
          Color(0.34f, 0.48f, 0.32f)},
         Color(0.27f, 0.52f, 0.90f),
         Color(0.80f, 0.87f, 0.94f)},
        // Medan: painted shophouses and a few towers before the mountains.
        {{Color(0.92f, 0.76f, 0.30f), Color(0.16f, 0.55f, 0.55f), Color(0.84f, 0.46f, 0.52f),
          Color(0.26f, 0.40f, 0.30f)},
         Color(0.32f, 0.55f, 0.80f),
         Color(0.78f, 0.85f, 0.86f)},
        // Makassar: the seafront, bright low buildings, boats with white sails.
        {{Color(0.95f, 0.94f, 0.90f), Color(0.95f, 0.50f, 0.12f), Color(0.10f, 0.62f, 0.66f),
          Color(0.16f, 0.42f, 0.66f)},
         Color(0.20f, 0.50f, 0.92f),
         Color(0.76f, 0.89f, 0.96f)},
    }};
    return styles;
}

void Box(MeshBuilder& b, int paint, Vector3 centre, Vector3 size, float yaw = 0) {
    b.SetSubMesh(paint);
    b.AddMesh(*MeshFactory::Box(size), ModelKit::Place(centre, {0, yaw, 0}));
}

// A roof of `sides` faces from a footprint of w x d standing at y (m).
void Pyramid(MeshBuilder& b, int paint, Vector3 at, float w, float d, float h) {
    b.SetSubMesh(paint);
    b.AddMesh(*MeshFactory::Cone(0.7071f, 0.0f, h, 4), ModelKit::Place(at, {0, 45, 0}, {w, 1, d}));
}

// A gable roof ridged along x over a footprint of w x d, standing at y (m).
void Gable(MeshBuilder& b, int paint, Vector3 at, float w, float d, float h) {
    b.SetSubMesh(paint);
    const std::vector<Vector2> end{{-d * 0.55f, 0}, {d * 0.55f, 0}, {0, h}};
    b.AddMesh(*MeshFactory::Extrude(end, w), ModelKit::Place(at, {0, 90, 0}));
}

void Palm(MeshBuilder& b, Vector3 at, int seed) {
    const float h = Between(7, 12, seed);
    b.SetSubMesh(Roofs);
    b.AddMesh(*MeshFactory::Cylinder(0.25f, h, 5), ModelKit::Place(at + Vector3{0, h * 0.5f, 0}));
    b.SetSubMesh(Accent);
    b.AddMesh(*MeshFactory::Cone(3.2f, 0.0f, 1.6f, 6), ModelKit::Place(at + Vector3{0, h - 0.8f, 0}));
}

// Wide green (or grey) mountains: flattened half spheres sunk into the ground.
void Mountain(MeshBuilder& b, int paint, Vector3 at, float radius, float height) {
    b.SetSubMesh(paint);
    b.AddMesh(*MeshFactory::Sphere(1.0f, 12, 6), ModelKit::Place(at, {}, {radius, height, radius * 0.7f}));
}

// One lot of the ring around the arena: what stands there depends on the city. Fronts face the
// course (toward -outward).
void Lot(MeshBuilder& b, int city, Vector3 at, int n) {
    const float w = Between(10, 22, n * 3), d = Between(10, 20, n * 3 + 1);
    const float r = Noise(n * 3 + 2);
    switch (city) {
        case 0: {  // Jakarta: towers, some with a set-back crown and a mast
            const float h = 25.0f + r * Noise(n * 7 + 5) * 95.0f;
            const int paint = n % 3 == 0 ? Walls : (n % 3 == 1 ? Accent : Roofs);
            Box(b, paint, at + Vector3{0, h * 0.5f, 0}, {w, h, d});
            if (h > 55.0f) {
                Box(b, paint == Walls ? Accent : Walls, at + Vector3{0, h + 5.0f, 0}, {w * 0.7f, 10, d * 0.7f});
                Box(b, Walls, at + Vector3{0, h + 16.0f, 0}, {0.6f, 12, 0.6f});
            }
            break;
        }
        case 1:    // Bandung: houses under pyramid roofs
        case 3: {  // Yogyakarta: lower, under two-tier roofs, with palms
            const float h = city == 1 ? Between(5, 14, n * 5) : Between(3.5f, 6, n * 5);
            Box(b, Walls, at + Vector3{0, h * 0.5f, 0}, {w, h, d});
            if (city == 1) {
                Pyramid(b, Roofs, at + Vector3{0, h, 0}, w * 1.15f, d * 1.15f, 4.5f);
            } else {
                Pyramid(b, Roofs, at + Vector3{0, h, 0}, w * 1.3f, d * 1.3f, 2.5f);
                Pyramid(b, Roofs, at + Vector3{0, h + 2.0f, 0}, w * 0.6f, d * 0.6f, 3.5f);
                Palm(b, at + Vector3{w * 0.7f, 0, 0}, n);
            }
            break;
        }
        case 2: {  // Surabaya: warehouses, container stacks and cranes
            if (n % 3 == 0) {
                const float h = 28.0f;
                for (float side : {-1.0f, 1.0f})
                    Box(b, Accent, at + Vector3{side * 5.0f, h * 0.5f, 0}, {1.2f, h, 1.2f});
                Box(b, Accent, at + Vector3{0, h, 0}, {12, 2, 2});
                Box(b, Accent, at + Vector3{0, h + 2.5f, 8}, {2, 2, 34});
            } else if (n % 3 == 1) {
                for (int i = 0; i < 3; ++i) {
                    Box(b, i % 2 ? Roofs : Land, at + Vector3{0, 1.3f + 2.6f * static_cast<float>(i), 0},
                        {12, 2.6f, 5});
                }
            } else {
                Box(b, Walls, at + Vector3{0, 6, 0}, {w * 1.6f, 12, d});
                Gable(b, Walls, at + Vector3{0, 12, 0}, w * 1.6f, d, 3);
            }
            break;
        }
        case 4: {  // Semarang: colonial blocks with gables, now and then a domed church
            const float h = Between(9, 16, n * 5);
            Box(b, Walls, at + Vector3{0, h * 0.5f, 0}, {w * 1.3f, h, d});
            if (n % 5 == 2) {
                b.SetSubMesh(Roofs);
                b.AddMesh(*MeshFactory::Sphere(1.0f, 12, 6), ModelKit::Place(at + Vector3{0, h, 0}, {}, {6, 6, 6}));
            } else {
                Gable(b, Roofs, at + Vector3{0, h, 0}, w * 1.3f, d, 4);
            }
            break;
        }
        case 5: {  // Medan: rows of painted shophouses, the odd tower
            if (n % 4 == 0) {
                const float h = Between(30, 60, n * 5);
                Box(b, Walls, at + Vector3{0, h * 0.5f, 0}, {w, h, d});
            } else {
                for (int i = 0; i < 3; ++i) {
                    const float h = Between(8, 13, n * 11 + i);
                    const int paint = (n + i) % 3 == 0 ? Walls : ((n + i) % 3 == 1 ? Accent : Roofs);
                    Box(b, paint, at + Vector3{(static_cast<float>(i) - 1.0f) * 6.0f, h * 0.5f, 0}, {5.8f, h, d});
                }
            }
            break;
        }
        default: {  // Makassar: bright low blocks with flat roofs
            const float h = Between(6, 20, n * 5);
            const int paint = n % 3 == 0 ? Walls : (n % 3 == 1 ? Accent : Roofs);
            Box(b, paint, at + Vector3{0, h * 0.5f, 0}, {w, h, d});
            Box(b, Walls, at + Vector3{0, h + 0.5f, 0}, {w + 0.6f, 1, d + 0.6f});
            break;
        }
    }
}

// A boat on the sea: hull, mast and two sails.
void Boat(MeshBuilder& b, Vector3 at, float yaw) {
    Box(b, Roofs, at + Vector3{0, 1.0f, 0}, {3, 2, 12}, yaw);
    b.SetSubMesh(Walls);
    b.AddMesh(*MeshFactory::Extrude({{0, 0}, {4.5f, 0}, {0, 9}}, 0.15f),
              ModelKit::Place(at + Vector3{0, 2.5f, 0}, {0, yaw - 90.0f, 0}));
    b.AddMesh(*MeshFactory::Extrude({{0, 0}, {-3.5f, 0}, {0, 7}}, 0.15f),
              ModelKit::Place(at + Vector3{0, 2.5f, 0}, {0, yaw - 90.0f, 0}));
}

std::shared_ptr<Engine::Mesh> SkylineMesh(int city) {
    MeshBuilder b(PaintCount);
    const float margin = 35.0f;  // from the wall to the first row (m)
    const float x0 = CourseArena::minX - margin, x1 = CourseArena::maxX + margin;
    const float z0 = CourseArena::minZ - margin, z1 = CourseArena::maxZ + margin;
    const bool sea = city == 6;  // Makassar's south side is the sea
    int n = city * 1000;
    constexpr float kStep = 24.0f;  // from one lot to the next (m)
    for (float x = x0; x <= x1; x += kStep) {
        Lot(b, city, {x, 0, z1 + Noise(n + 200) * 15.0f}, n);
        ++n;
        if (!sea) Lot(b, city, {x, 0, z0 - Noise(n + 100) * 15.0f}, n);
        ++n;
    }
    for (float z = z0 + kStep; z < z1; z += kStep) {
        Lot(b, city, {x0 - Noise(n + 300) * 15.0f, 0, z}, n);
        ++n;
        Lot(b, city, {x1 + Noise(n + 400) * 15.0f, 0, z}, n);
        ++n;
    }
    const float cx = (CourseArena::minX + CourseArena::maxX) * 0.5f;
    switch (city) {
        case 1:  // a ring of green mountains
        case 4:
        case 5:
            for (int i = 0; i < 9; ++i) {
                const float a = 6.2832f * (static_cast<float>(i) + Noise(i + 50 * city) * 0.5f) / 9.0f;
                const float reach = Between(330, 420, i + 60 * city);
                const float height = city == 4 ? Between(35, 60, i) : Between(60, 120, i + 7);
                Mountain(b, Land, {cx + std::cos(a) * reach * 1.2f, 0, std::sin(a) * reach}, Between(140, 220, i + 3),
                         height);
            }
            break;
        case 3: {  // the volcano in the north, a plume-less cone
            b.SetSubMesh(Land);
            b.AddMesh(*MeshFactory::Cone(300.0f, 30.0f, 230.0f, 16), ModelKit::Place({cx - 60.0f, 0, 470.0f}));
            break;
        }
        case 6: {  // the sea to the south, with boats
            b.SetSubMesh(Land);
            b.AddQuad({x0 - 400, 0.05f, z0 + 20}, {x1 + 400, 0.05f, z0 + 20}, {x1 + 400, 0.05f, z0 - 900},
                      {x0 - 400, 0.05f, z0 - 900}, Vector3::Up());
            for (int i = 0; i < 6; ++i) {
                Boat(b, {x0 + 40.0f + 70.0f * static_cast<float>(i), 0, z0 - Between(20, 90, i + 9)},
                     Between(-40, 40, i + 19));
            }
            break;
        }
        default:
            break;
    }
    return b.Build("City skyline");
}

// Where each city's landmark towers beyond the walls, north-east of the course (m), and its scale.
constexpr Vector3 kLandmarkAt{300.0f, 0.0f, 235.0f};
constexpr std::array<float, CityBackdrop::kCityCount> kLandmarkScale{1.9f, 1.8f, 2.2f, 3.2f, 1.7f, 2.0f, 2.0f};

}  // namespace

Engine::RenderSettings CityBackdrop::Atmosphere(int city) {
    const Style& style = Styles()[static_cast<std::size_t>(std::clamp(city, 0, kCityCount - 1))];
    Engine::RenderSettings s;
    s.skyTopColor = style.sky;
    s.skyHorizonColor = style.horizon;
    s.fogColor = style.horizon;
    s.groundHorizonColor = {style.horizon.r * 0.7f, style.horizon.g * 0.72f, style.horizon.b * 0.7f, 1.0f};
    // Less light from everywhere than the default, so the sun's side and the shade side of the car
    // and the buildings differ.
    s.ambientLight = {0.38f, 0.41f, 0.46f};
    s.fog = true;
    s.fogStart = 140.0f;
    s.fogEnd = 750.0f;
    return s;
}

CityBackdrop& CityBackdrop::Add(Engine::Transform& parent, int cityIndex) {
    const int city = std::clamp(cityIndex, 0, kCityCount - 1);
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    Engine::GameObject& root = Engine::GameObject::Create("CityBackdrop", &parent);
    root.transform().SetPositionAndRotation({}, Engine::Quaternion::Identity());
    const Style& style = Styles()[static_cast<std::size_t>(city)];
    const std::string key = "Scenery/City" + std::to_string(city) + "/";
    auto skyline = lib.Mesh(key + "Skyline", [city] { return SkylineMesh(city); });
    ModelKit::AddPart(
        root.transform(), "Skyline", skyline,
        {lib.Paint(key + "Walls", style.paints[Walls], 0.12f),
         lib.Paint(key + "Accent", style.paints[Accent], 0.3f, 40.0f),
         lib.Paint(key + "Roofs", style.paints[Roofs], 0.1f), lib.Paint(key + "Land", style.paints[Land], 0.05f)});
    // The landmark faces the course: its front (+Z) turned toward the arena's middle.
    const float yaw = std::atan2(-kLandmarkAt.x + 60.0f, -kLandmarkAt.z) * 57.2958f;
    Engine::GameObject& landmark = ModelKit::AddEmpty(root.transform(), "Landmark", kLandmarkAt, {0, yaw, 0});
    const float scale = kLandmarkScale[static_cast<std::size_t>(city)];
    landmark.transform().SetLocalScale({scale, scale, scale});
    CityMonuments::Build(landmark, city);

    CityBackdrop& backdrop = root.AddComponent<CityBackdrop>();
    backdrop.city = city;
    if (backdrop.applied_) Engine::Runtime::Current().Module<Engine::RenderModule>().Settings() = Atmosphere(city);
    return backdrop;
}

void CityBackdrop::OnEnable() {
    Engine::RenderSettings& settings = Engine::Runtime::Current().Module<Engine::RenderModule>().Settings();
    saved_ = settings;
    settings = Atmosphere(city);
    applied_ = true;
}

void CityBackdrop::OnDisable() {
    if (!applied_) return;
    applied_ = false;
    if (Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull())
        runtime->Module<Engine::RenderModule>().Settings() = saved_;
}

}  // namespace Zorvik::Content
