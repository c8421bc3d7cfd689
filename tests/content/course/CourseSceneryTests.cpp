// The course's dressing: textured ground, painted lines and a skyline tinted per city, all of it
// without a collider so the drive is the same as on the bare arena.
#include <gtest/gtest.h>

#include "content/course/CourseArena.h"
#include "content/course/CourseScenery.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestRuntime.h"

namespace Zorvik::Content {
namespace {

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
    for (const char* name : {"EdgeLines", "Skyline"}) {
        Engine::MeshRenderer& part = Part(arena, name);
        EXPECT_TRUE(part.gameObject().GetComponentsInChildren<Engine::Collider>(true).empty()) << name;
    }
    // The skyline stands beyond the walls on every side.
    const Engine::Bounds sky = Part(arena, "Skyline").WorldBounds();
    EXPECT_LT(sky.Min().x, CourseArena::minX - CourseArena::wallThickness);
    EXPECT_GT(sky.Max().x, CourseArena::maxX + CourseArena::wallThickness);
    EXPECT_LT(sky.Min().z, CourseArena::minZ - CourseArena::wallThickness);
    EXPECT_GT(sky.Max().z, CourseArena::maxZ + CourseArena::wallThickness);
}

TEST(CourseSceneryTest, EachCityTintsTheSkyline) {
    Engine::Testing::TestRuntime runtime;
    Engine::GameObject& arena = CourseArena::Build();
    const auto paints = Part(arena, "Skyline").GetSharedMaterials();
    ASSERT_EQ(paints.size(), 3u);
    CourseScenery::TintSkyline(Engine::Color(0.9f, 0.1f, 0.1f));
    const Engine::Color red = paints[2]->color;
    CourseScenery::TintSkyline(Engine::Color(0.1f, 0.2f, 0.9f));
    const Engine::Color blue = paints[2]->color;
    EXPECT_GT(red.r, red.b);
    EXPECT_GT(blue.b, blue.r);
}

}  // namespace
}  // namespace Zorvik::Content
