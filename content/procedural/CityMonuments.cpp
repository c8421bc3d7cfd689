/*
 * Builds a landmark for each of seven cities out of simple solids and maps stage ids to those
 * cities. Each landmark function fills a MeshBuilder, one sub-mesh per material, and hands the
 * mesh to ModelKit::AddPart with a material list in the same order. Boxes, cylinders and spheres
 * are placed by their centre, cones and lathed profiles by their base, so heights have to be added
 * up from the ground. Build, Cities and CityIndexOfStage share one index from 0 to 6.
 */
#include "content/procedural/CityMonuments.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

constexpr Color kStone{0.86f, 0.84f, 0.78f};
constexpr Color kMarble{0.95f, 0.95f, 0.93f};
constexpr Color kRoofRed{0.66f, 0.22f, 0.14f};
constexpr Color kDomeDark{0.16f, 0.18f, 0.22f};
constexpr Color kDomeGreen{0.15f, 0.45f, 0.35f};
constexpr Color kWindow{0.18f, 0.22f, 0.28f};

void Box(MeshBuilder& b, Vector3 centre, Vector3 size, Vector3 euler = {}) {
    b.AddMesh(*MeshFactory::Box(size), ModelKit::Place(centre, euler));
}

// Rows of dark windows on the face of a block at depth z (the fronts face +Z).
void Windows(MeshBuilder& b, float x0, float x1, float y0, float rows, float z, float rowStep = 3.0f,
             float colStep = 2.2f) {
    for (int r = 0; r < static_cast<int>(rows); ++r) {
        // Columns start half a step in and stop 0.3 of a step before x1, so the last window, a
        // quarter step to each side of its centre, ends inside the edge. From -26 to 26 at step
        // 2.2 they run from -24.9 to 23.5.
        for (float x = x0 + colStep * 0.5f; x < x1 - colStep * 0.3f; x += colStep) {
            Box(b, {x, y0 + rowStep * static_cast<float>(r), z}, {colStep * 0.5f, rowStep * 0.5f, 0.2f});
        }
    }
}

void Jakarta(Engine::Transform& t, GeneratedLibrary& lib) {
    // A stepped square plinth, the cup, a tall tapering shaft and the golden flame.
    MeshBuilder stone(2);
    stone.SetSubMesh(0);
    // Heights stack: the boxes top out at 2 and 3.5, the four cones at 8.5, 11.5, 49.5 and 51.5,
    // and the flame ends at 57. Changing one height means moving everything above it.
    Box(stone, {0, 1.0f, 0}, {30, 2, 30});
    Box(stone, {0, 2.75f, 0}, {22, 1.5f, 22});
    // A four-sided cone is turned 45 degrees so its flat sides line up with the square plinth.
    stone.AddMesh(*MeshFactory::Cone(9.0f, 6.0f, 5.0f, 4), ModelKit::Place({0, 3.5f, 0}, {0, 45, 0}));
    stone.AddMesh(*MeshFactory::Cone(4.0f, 10.0f, 3.0f, 4), ModelKit::Place({0, 8.5f, 0}, {0, 45, 0}));
    stone.AddMesh(*MeshFactory::Cone(2.8f, 1.6f, 38.0f, 4), ModelKit::Place({0, 11.5f, 0}, {0, 45, 0}));
    stone.AddMesh(*MeshFactory::Cone(2.6f, 1.2f, 2.0f, 4), ModelKit::Place({0, 49.5f, 0}, {0, 45, 0}));
    stone.SetSubMesh(1);
    // Lathe points are (radius, height); starting and ending at radius 0 closes the solid at both
    // ends.
    stone.AddMesh(*MeshFactory::Lathe({{0, 0}, {0.9f, 0.5f}, {1.4f, 1.6f}, {1.0f, 3.0f}, {0.5f, 4.3f}, {0, 5.5f}}, 10),
                  ModelKit::Place({0, 51.5f, 0}));
    ModelKit::AddPart(
        t, "Monas", stone.Build("Monas"),
        {lib.Paint("Monument/Marble", kMarble, 0.25f), lib.Paint("Monument/Gold", Palette::kGold, 0.9f, 60.0f)});
}

void Bandung(Engine::Transform& t, GeneratedLibrary& lib) {
    MeshBuilder b(4);  // walls, roof, windows, spire
    b.SetSubMesh(0);
    Box(b, {0, 5, 0}, {54, 10, 14});
    Box(b, {0, 8, 0}, {12, 16, 16});
    b.SetSubMesh(1);
    for (float x : {-18.0f, 18.0f})
        b.AddMesh(*MeshFactory::Cone(13.0f, 3.0f, 5.0f, 4), ModelKit::Place({x, 10, 0}, {0, 45, 0}, {1.45f, 1, 0.6f}));
    b.AddMesh(*MeshFactory::Cone(8.5f, 2.0f, 8.0f, 4), ModelKit::Place({0, 16, 0}, {0, 45, 0}));
    b.SetSubMesh(2);
    // The rows run the full width at z = 7.05, just proud of the wings' front at 7. Columns near
    // the centre fall inside the middle block, whose front is at 8, and do not show.
    Windows(b, -26, 26, 2.5f, 3, 7.05f);
    b.SetSubMesh(3);
    // The roof below ends at 16 + 8 = 24, and the 12-long rod centred on 30 starts there. The
    // balls are threaded on it from 25.5 to 33.5.
    b.AddMesh(*MeshFactory::Cylinder(0.25f, 12.0f, 8), ModelKit::Place({0, 30, 0}));
    for (int i = 0; i < 6; ++i)
        b.AddMesh(*MeshFactory::Sphere(0.7f, 10, 6), ModelKit::Place({0, 25.5f + 1.6f * static_cast<float>(i), 0}));
    ModelKit::AddPart(
        t, "GedungSate", b.Build("Gedung Sate"),
        {lib.Paint("Monument/Stone", kStone, 0.1f), lib.Paint("Monument/RoofRed", kRoofRed, 0.15f),
         lib.Paint("Monument/Window", kWindow, 0.7f, 60.0f), lib.Paint("Monument/Gold", Palette::kGold, 0.9f, 60.0f)});
}

void Surabaya(Engine::Transform& t, GeneratedLibrary& lib) {
    // A heroes' obelisk: an upturned nail, slim at its foot and flaring to the top, on a round terrace.
    MeshBuilder b(2);
    b.SetSubMesh(0);
    b.AddMesh(*MeshFactory::Cylinder(16.0f, 1.6f, 32), ModelKit::Place({0, 0.8f, 0}));
    b.AddMesh(*MeshFactory::Cylinder(10.0f, 1.2f, 32), ModelKit::Place({0, 2.2f, 0}));
    b.AddMesh(
        *MeshFactory::Lathe({{0, 0}, {1.6f, 0}, {1.1f, 4}, {1.5f, 30}, {2.6f, 40}, {3.0f, 41.0f}, {0, 41.5f}}, 10),
        ModelKit::Place({0, 2.8f, 0}));
    b.SetSubMesh(1);
    for (int i = 0; i < 10; ++i) {
        const float a = 36.0f * static_cast<float>(i);
        // The right-hand matrix acts first: the block moves 9.2 out, then turns about the vertical
        // axis, so ten make a ring inside the upper terrace's radius of 10. Centred at 2.9, its
        // lowest 0.5 is sunk into the terrace.
        b.AddMesh(*MeshFactory::Box({0.5f, 1.2f, 0.5f}),
                  ModelKit::Place({0, 0, 0}, {0, a, 0}) * ModelKit::Place({0, 2.9f, -9.2f}));
    }
    ModelKit::AddPart(t, "TuguPahlawan", b.Build("Tugu Pahlawan"),
                      {lib.Paint("Monument/Marble", kMarble, 0.25f), lib.Paint("Monument/RoofRed", kRoofRed, 0.15f)});
}

void Yogyakarta(Engine::Transform& t, GeneratedLibrary& lib) {
    MeshBuilder b(2);
    b.SetSubMesh(0);
    Box(b, {0, 1.5f, 0}, {12, 3, 12});
    Box(b, {0, 4.5f, 0}, {8, 3, 8});
    b.AddMesh(*MeshFactory::Cone(2.8f, 1.8f, 14.0f, 16), ModelKit::Place({0, 6.0f, 0}));
    b.AddMesh(*MeshFactory::Cylinder(2.3f, 1.0f, 16), ModelKit::Place({0, 20.5f, 0}));
    b.SetSubMesh(1);
    b.AddMesh(*MeshFactory::Lathe({{0, 0}, {2.0f, 0.4f}, {1.2f, 2.0f}, {1.4f, 3.0f}, {0.5f, 5.5f}, {0, 7.0f}}, 12),
              ModelKit::Place({0, 21.0f, 0}));
    for (int i = 0; i < 4; ++i) {
        // Tilted by 30 degrees and moved 1.6 off the axis first, then spread around the finial in
        // quarter turns.
        b.AddMesh(*MeshFactory::Cone(0.5f, 0.0f, 2.2f, 6),
                  ModelKit::Place({0, 22.0f, 0}, {0, 90.0f * static_cast<float>(i), 0}) *
                      ModelKit::Place({0, 0, 1.6f}, {30, 0, 0}));
    }
    ModelKit::AddPart(
        t, "TuguJogja", b.Build("Tugu"),
        {lib.Paint("Monument/Marble", kMarble, 0.25f), lib.Paint("Monument/Gold", Palette::kGold, 0.9f, 60.0f)});
}

void Semarang(Engine::Transform& t, GeneratedLibrary& lib) {
    MeshBuilder b(3);
    b.SetSubMesh(0);
    Box(b, {0, 7, 0}, {60, 14, 16});
    for (float x : {-7.0f, 7.0f}) {
        // Towers come forward to z = 9, ahead of the main front at 8, so their windows below use
        // 9.05 and the wings' use 8.05.
        Box(b, {x, 12, 6}, {6, 24, 6});
        b.AddMesh(*MeshFactory::Cylinder(2.4f, 3.0f, 16), ModelKit::Place({x, 25.5f, 6}));
    }
    b.SetSubMesh(1);
    Box(b, {0, 14.8f, 0}, {61, 1.6f, 17});
    for (float x : {-7.0f, 7.0f})
        b.AddMesh(*MeshFactory::Sphere(2.6f, 16, 10), ModelKit::Place({x, 27.5f, 6}, {}, {1, 1.2f, 1}));
    b.SetSubMesh(2);
    Windows(b, -29, -11, 2.5f, 4, 8.05f, 3.2f, 2.0f);
    Windows(b, 11, 29, 2.5f, 4, 8.05f, 3.2f, 2.0f);
    for (float x : {-7.0f, 7.0f}) Windows(b, x - 2.4f, x + 2.4f, 4.0f, 6, 9.05f, 3.2f, 1.6f);
    ModelKit::AddPart(t, "LawangSewu", b.Build("Lawang Sewu"),
                      {lib.Paint("Monument/Stone", kStone, 0.1f), lib.Paint("Monument/RoofRed", kRoofRed, 0.15f),
                       lib.Paint("Monument/Window", kWindow, 0.7f, 60.0f)});
}

void Medan(Engine::Transform& t, GeneratedLibrary& lib) {
    MeshBuilder b(3);
    b.SetSubMesh(0);
    b.AddMesh(*MeshFactory::Cylinder(14.0f, 12.0f, 8), ModelKit::Place({0, 6, 0}, {0, 22.5f, 0}));
    for (int i = 0; i < 4; ++i) {
        // Each box runs through the centre, so four at 45-degree steps make eight arms, reaching
        // 17 out past the hall's radius of 14.
        Box(b, {0, 4, 0}, {8, 8, 34}, {0, 45.0f * static_cast<float>(i), 0});
    }
    b.AddMesh(*MeshFactory::Cylinder(1.5f, 30.0f, 12), ModelKit::Place({22, 15, 8}));
    b.SetSubMesh(1);
    b.AddMesh(*MeshFactory::Lathe({{0, 0}, {9.0f, 0}, {8.6f, 4.5f}, {6.5f, 9.0f}, {3.0f, 12.0f}, {0, 13.0f}}, 24),
              ModelKit::Place({0, 12, 0}));
    b.AddMesh(*MeshFactory::Lathe({{0, 0}, {2.2f, 0}, {1.6f, 2.5f}, {0, 3.6f}}, 12), ModelKit::Place({22, 30, 8}));
    for (int i = 0; i < 4; ++i) {
        // Small domes sit on the arm tops at height 8, 15 out from the centre, on every second
        // arm.
        b.AddMesh(*MeshFactory::Lathe({{0, 0}, {2.6f, 0}, {2.0f, 2.5f}, {0, 3.6f}}, 12),
                  ModelKit::Place({0, 0, 0}, {0, 90.0f * static_cast<float>(i), 0}) * ModelKit::Place({0, 8, -15}));
    }
    b.SetSubMesh(2);
    b.AddMesh(*MeshFactory::Cone(0.4f, 0.0f, 2.5f, 6), ModelKit::Place({0, 25, 0}));
    ModelKit::AddPart(t, "MasjidRaya", b.Build("Masjid Raya"),
                      {lib.Paint("Monument/Cream", Color(0.94f, 0.90f, 0.78f), 0.1f),
                       lib.Paint("Monument/DomeDark", kDomeDark, 0.5f, 40.0f),
                       lib.Paint("Monument/Gold", Palette::kGold, 0.9f, 60.0f)});
}

void Makassar(Engine::Transform& t, GeneratedLibrary& lib) {
    // A mosque of many domes: tiers of small domes rising to one large dome, in bright colours.
    MeshBuilder b(4);
    b.SetSubMesh(0);
    Box(b, {0, 3, 0}, {40, 6, 40});
    Box(b, {0, 8, 0}, {28, 4, 28});
    Box(b, {0, 12, 0}, {16, 4, 16});
    // A unit dome, radius 1 and height 1.5, so the sideways scale given below is its radius. The
    // large one, scaled 6.5 by 7.5, rises 11.25 from y = 14.
    const auto dome =
        MeshFactory::Lathe({{0, 0}, {1.0f, 0}, {0.95f, 0.5f}, {0.7f, 1.0f}, {0.3f, 1.35f}, {0, 1.5f}}, 12);
    for (int tier = 0; tier < 3; ++tier) {
        // Domes stand 2 in from the edge of their block, on its top: 18 of 20 at height 6, 12 of
        // 14 at 10, 6 of 8 at 14.
        const float half = tier == 0 ? 18.0f : (tier == 1 ? 12.0f : 6.0f);
        const float y = tier == 0 ? 6.0f : (tier == 1 ? 10.0f : 14.0f);
        const float size = tier == 0 ? 2.2f : (tier == 1 ? 2.0f : 1.8f);
        b.SetSubMesh(1 + tier % 3);
        // Five domes on the front and back edges, corners included; the 0.01 keeps the last one if
        // the steps add up to slightly over half. The next loop skips the corners and adds three
        // per side, so a tier has 16, none doubled.
        for (float x = -half; x <= half + 0.01f; x += half / 2.0f) {
            for (float z : {-half, half}) b.AddMesh(*dome, ModelKit::Place({x, y, z}, {}, {size, size, size}));
        }
        for (float z = -half / 2.0f; z <= half / 2.0f + 0.01f; z += half / 2.0f) {
            for (float x : {-half, half}) b.AddMesh(*dome, ModelKit::Place({x, y, z}, {}, {size, size, size}));
        }
    }
    b.SetSubMesh(1);
    b.AddMesh(*dome, ModelKit::Place({0, 14, 0}, {}, {6.5f, 7.5f, 6.5f}));
    ModelKit::AddPart(t, "Masjid99Kubah", b.Build("Masjid 99 Kubah"),
                      {lib.Paint("Monument/Marble", kMarble, 0.25f),
                       lib.Paint("Monument/DomeRed", Color(0.85f, 0.25f, 0.18f), 0.5f, 40.0f),
                       lib.Paint("Monument/DomeYellow", Color(0.95f, 0.72f, 0.15f), 0.5f, 40.0f),
                       lib.Paint("Monument/DomeGreen", kDomeGreen, 0.5f, 40.0f)});
}

}  // namespace

const std::array<City, 7>& CityMonuments::Cities() {
    // Order matters: an index from CityIndexOfStage picks the name here and the landmark in Build.
    static const std::array<City, 7> cities{{
        {"Jakarta", {0.80f, 0.15f, 0.15f}},
        {"Bandung", {0.15f, 0.50f, 0.30f}},
        {"Surabaya", {0.10f, 0.35f, 0.70f}},
        {"Yogyakarta", {0.60f, 0.35f, 0.12f}},
        {"Semarang", {0.45f, 0.20f, 0.55f}},
        {"Medan", {0.05f, 0.45f, 0.50f}},
        {"Makassar", {0.85f, 0.45f, 0.05f}},
    }};
    return cities;
}

int CityMonuments::CityIndexOfStage(int stageId) {
    if (stageId >= 901 && stageId <= 907) return stageId - 901;
    // Whole division: 1 to 99 give 0, 203 gives 2 and 603 gives 6. Ids outside both ranges, such
    // as 0, 700 or 908, fall through to 0.
    if (stageId >= 1 && stageId <= 603) return std::clamp(stageId / 100, 0, 6);
    return 0;
}

void CityMonuments::Build(Engine::GameObject& root, int cityIndex) {
    GeneratedLibrary& lib = GeneratedLibrary::Current();
    Engine::Transform& t = root.transform();
    // Clamping sends -1 to the first city and 9 to the last, so default is reached only by index
    // 6.
    switch (std::clamp(cityIndex, 0, 6)) {
        case 0:
            Jakarta(t, lib);
            break;
        case 1:
            Bandung(t, lib);
            break;
        case 2:
            Surabaya(t, lib);
            break;
        case 3:
            Yogyakarta(t, lib);
            break;
        case 4:
            Semarang(t, lib);
            break;
        case 5:
            Medan(t, lib);
            break;
        default:
            Makassar(t, lib);
            break;
    }
}

}  // namespace Zorvik::Content
