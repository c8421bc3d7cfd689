// The course's dressing and each city's backdrop beyond the walls, all of it without a collider so
// the drive is the same as on the bare arena; the backdrops drawn for real under a virtual display.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/course/CityBackdrop.h"
#include "content/course/CourseArena.h"
#include "content/course/CourseScenery.h"
#include "content/course/CourseTemplates.h"
#include "driving/course/MenumentPath.h"
#include "driving/course/MonumentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/TestRuntime.h"
#include "tests/engine/platform/DisplayLeakSuppressions.h"

namespace Zorvik::Content {
namespace {

// Finds a named child of the arena and hands back its renderer. The child must exist and carry a
// MeshRenderer, since callers use the reference at once; the name goes into each failure message,
// so a renamed part shows up by name.
Engine::MeshRenderer& Part(Engine::GameObject& arena, const char* name) {
    Engine::Transform* t = arena.transform().Find(name);
    EXPECT_NE(t, nullptr) << name;
    auto* r = t ? t->gameObject().GetComponent<Engine::MeshRenderer>() : nullptr;
    EXPECT_NE(r, nullptr) << name;
    return *r;
}

TEST(CourseSceneryTest, GroundIsTexturedAndTheDressingHasNoColliders) {
    Engine::Testing::TestRuntime runtime;
    Engine::GameObject& arena = CourseArena::Build();
    EXPECT_NE(Part(arena, "Road").GetSharedMaterial()->mainTexture, nullptr);
    EXPECT_NE(Part(arena, "Land").GetSharedMaterial()->mainTexture, nullptr);
    // The collider search starts at the part and goes through its children, so a collider hung
    // lower down in the dressing fails the test too.
    for (const char* name : {"EdgeLines", "WallShade"}) {
        Engine::MeshRenderer& part = Part(arena, name);
        EXPECT_TRUE(part.gameObject().GetComponentsInChildren<Engine::Collider>(true).empty()) << name;
    }
}

// A city's backdrop as the course builds it: under the monument, which stands turned on the road.
CityBackdrop& Backdrop(int city) {
    // The parent is placed off the centre and turned by 90 degrees on purpose. The callers measure
    // in world space against the arena's limits, so a backdrop that simply took over its parent's
    // pose would land in the wrong place. The monument is the parent of all that is made here, so
    // destroying it is how a caller clears a city away.
    Engine::GameObject& monument = Engine::GameObject::Create("Monument");
    monument.transform().SetPositionAndRotation({-80, 0, 10}, Engine::Quaternion::Euler(0, 90, 0));
    return CityBackdrop::Add(monument.transform(), city);
}

TEST(CityBackdropTest, StandsBeyondTheWallsOnEverySideWithItsLandmarkAndNoColliders) {
    Engine::Testing::TestRuntime runtime;
    // The cities are built one after the other in the same runtime and none is removed, so each
    // lookup goes through the root of the backdrop just made and never searches the scene by name.
    for (int city = 0; city < CityBackdrop::kCityCount; ++city) {
        CityBackdrop& backdrop = Backdrop(city);
        Engine::GameObject& root = backdrop.gameObject();
        EXPECT_TRUE(root.GetComponentsInChildren<Engine::Collider>(true).empty()) << city;
        // One box round the whole skyline is enough for four sides: its minimum and maximum on x
        // and z must each pass the outer face of a wall, which is the arena's limit plus the
        // wall's thickness.
        const Engine::Bounds sky = Part(root, "Skyline").WorldBounds();
        EXPECT_LT(sky.Min().x, CourseArena::minX - CourseArena::wallThickness) << city;
        EXPECT_GT(sky.Max().x, CourseArena::maxX + CourseArena::wallThickness) << city;
        EXPECT_LT(sky.Min().z, CourseArena::minZ - CourseArena::wallThickness) << city;
        EXPECT_GT(sky.Max().z, CourseArena::maxZ + CourseArena::wallThickness) << city;
        // The landmark stands outside the arena and tops the skyline's blocks near it.
        Engine::Transform* landmark = root.transform().Find("Landmark");
        ASSERT_NE(landmark, nullptr);
        const auto parts = landmark->gameObject().GetComponentsInChildren<Engine::MeshRenderer>(true);
        ASSERT_FALSE(parts.empty()) << city;
        // Only the first renderer under the landmark is measured, so the part that gives it its
        // height has to come first among its children.
        const Engine::Bounds tower = parts.front()->WorldBounds();
        // One axis is enough: if the box's lowest x is past the arena's highest x, the whole box
        // is outside, and the same goes for z.
        EXPECT_TRUE(tower.Min().x > CourseArena::maxX || tower.Min().z > CourseArena::maxZ) << city;
        EXPECT_GT(tower.Max().y, 35.0f) << city;
    }
}

TEST(CityBackdropTest, OnlyTheCoursesOwnMonumentBringsIt) {
    Engine::Testing::TestRuntime runtime;
    // The templates have to be registered before the load below can find the monument's prefab.
    CourseTemplates::Register(runtime->Resources());
    const auto monument =
        runtime->Resources().Load<Engine::ObjectTemplate>(Core::MenumentPath::Main, "prefab.monument_STG302");
    ASSERT_TRUE(monument);
    Engine::GameObject& course = Engine::GameObject::Create("MonumentManager");
    course.AddComponent<Core::MonumentManager>();
    Engine::GameObject& model = Engine::GameObject::Create("StageOverviewModel");
    // The same template goes under two parents, and only the first has a MonumentManager. No frame
    // runs between instantiating and looking, so the backdrop has to be there as soon as
    // Instantiate returns, and the parent has to be handed to that call.
    EXPECT_NE(Engine::Instantiate(*monument, &course.transform()).transform().Find("CityBackdrop"), nullptr);
    EXPECT_EQ(Engine::Instantiate(*monument, &model.transform()).transform().Find("CityBackdrop"), nullptr);
}

TEST(CityBackdropTest, TheCitysSkyLastsAsLongAsItsBackdrop) {
    Engine::Testing::TestRuntime runtime;
    Engine::RenderSettings& settings = runtime->Module<Engine::RenderModule>().Settings();
    // Taken by value: settings is a reference to the live settings, which change while the
    // backdrop stands.
    const Engine::Color before = settings.skyHorizonColor;
    CityBackdrop& backdrop = Backdrop(6);
    runtime.Frames(1);
    EXPECT_EQ(settings.skyHorizonColor, CityBackdrop::Atmosphere(6).skyHorizonColor);
    EXPECT_NE(settings.skyHorizonColor, before);
    // The backdrop goes with its parent. The frame after it lets the destruction take effect
    // before the old sky is expected back.
    runtime->Destroy(backdrop.gameObject().transform().Parent()->gameObject());
    runtime.Frames(1);
    EXPECT_EQ(settings.skyHorizonColor, before);
}

// Each city's backdrop drawn from the same spot on the course, looking north-east over the wall:
// no two cities look alike.
TEST(CityBackdropRenderTest, EachCityLooksItsOwn) {
    if (Engine::Platform::EnvironmentHeadlessReason()) GTEST_SKIP() << "no display";
    Engine::Testing::TestRuntime runtime;
    Engine::PlatformSettings window;  // 1280 x 720
    if (!runtime->Module<Engine::Platform>().Open(window)) GTEST_SKIP() << "no window";
    Engine::Testing::PinDisplayDrivers();
    CourseArena::Build();
    Engine::GameObject::Create("Sun").AddComponent<Engine::Light>().transform().SetEulerAngles({50, -35, 0});
    Engine::GameObject& eye = Engine::GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    // The far plane is pushed out so that a backdrop standing well beyond the walls is not
    // clipped; the point looked at is already about 250 units away.
    eye.AddComponent<Engine::Camera>().farClipPlane = 1500.0f;
    eye.transform().SetPosition({120, 2.5f, 60});
    eye.transform().LookAt({300, 25, 235});

    // The picture above the walls, as a coarse grid of mean colours.
    constexpr int kCells = 8;
    std::vector<std::array<float, kCells * kCells * 3>> grids;
    for (int city = 0; city < CityBackdrop::kCityCount; ++city) {
        // Camera, light and arena stay the same for all the pictures. Each city is destroyed, and
        // a frame run, before the next is built, so a picture holds one backdrop only.
        Engine::GameObject& monument = Backdrop(city).gameObject().transform().Parent()->gameObject();
        runtime.Frames(1);
        auto shot = runtime->Module<Engine::RenderModule>().RenderToImage();
        ASSERT_TRUE(shot.Ok()) << shot.ErrorMessage();
        const Engine::Image& image = shot.Value();
        std::array<float, kCells * kCells * 3> grid{};
        for (int y = 0; y < image.Height() / 2; ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                const Engine::Rgba8 p = image.GetPixel(x, y);
                // Integer maths picks the cell. At 1280 x 720 the upper half has 360 rows, so
                // pixel (700, 100) falls in row 100 * 8 / 360 = 2 and column 700 * 8 / 1280 = 4,
                // which is cell 20 with its colours at 60 to 62.
                const int cell = (y * kCells / (image.Height() / 2)) * kCells + x * kCells / image.Width();
                grid[static_cast<std::size_t>(cell * 3)] += p.r;
                grid[static_cast<std::size_t>(cell * 3 + 1)] += p.g;
                grid[static_cast<std::size_t>(cell * 3 + 2)] += p.b;
            }
        }
        // At 1280 x 720 a cell holds 160 * 45 = 7200 pixels. Dividing by that turns the sums into
        // means from 0 to 255.
        const float perCell = static_cast<float>(image.Width() / kCells * (image.Height() / 2 / kCells));
        for (float& v : grid) v /= perCell;
        grids.push_back(grid);
        runtime->Destroy(monument);
        runtime.Frames(1);
    }
    for (std::size_t a = 0; a < grids.size(); ++a) {
        for (std::size_t b = a + 1; b < grids.size(); ++b) {
            // The largest gap in any channel of any cell counts, not the average, so a landmark
            // that fills a single cell is not watered down by sky the cities have in common.
            float differ = 0;
            for (std::size_t i = 0; i < grids[a].size(); ++i)
                differ = std::max(differ, std::fabs(grids[a][i] - grids[b][i]));
            EXPECT_GT(differ, 12.0f) << "cities " << a << " and " << b << " look alike";
        }
    }
}

}  // namespace
}  // namespace Zorvik::Content
