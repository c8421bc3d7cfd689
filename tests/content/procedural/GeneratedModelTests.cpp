/*
 * Loads the generated materials, textures and templates through the resource registry, and builds
 * the cone, gate, walls, cars and monuments directly, to hold them to the names, sizes and part
 * layout their users depend on. The fixture registers the assets in a fresh runtime for each test,
 * so a lookup by path works from the first line of a test. No window is opened: geometry is judged
 * by transforms and world bounds, and looks by material colours, texture pixels and names.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/procedural/CarModels.h"
#include "content/procedural/CityMonuments.h"
#include "content/procedural/CourseModels.h"
#include "content/procedural/GeneratedAssets.h"
#include "content/procedural/Palette.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/TestRuntime.h"

namespace Zorvik::Content {
namespace {

using Engine::Material;
using Engine::Texture;

class GeneratedAssetsTest : public ::testing::Test {
protected:
    // Members are constructed before the constructor's body runs, so the runtime is ready here.
    // Each test gets its own fixture object, so nothing loaded or built in one test reaches the
    // next.
    GeneratedAssetsTest() { GeneratedAssets::Register(runtime->Resources()); }

    Engine::ResourceRegistry& Resources() { return runtime->Resources(); }

    Engine::Testing::TestRuntime runtime;
};

// The paints, rims and stripes the car customisation loads by name.
TEST_F(GeneratedAssetsTest, CustomisationResourcesExistUnderTheirNames) {
    for (std::string_view variant : Palette::kCarVariants) {
        const std::string folder = "Modification/CarBodyMaterial/" + std::string(variant);
        for (const NamedColor& c : Palette::BodyColors()) {
            // Load takes folder and name apart, while the TryLoad calls take one joined path. Both
            // have to lead to the same entries, such as MAT_White in the folder of QuenLumo.
            auto m = Resources().Load<Material>(folder, "MAT_" + std::string(c.name));
            ASSERT_NE(m, nullptr) << folder << " " << c.name;
            EXPECT_EQ(m->color, c.color);
        }
        // The default colour is named by a separate function, so this catches a default for which
        // no paint was registered.
        EXPECT_NE(Resources().Load<Material>(folder, "MAT_" + std::string(Palette::DefaultBodyColor(variant))),
                  nullptr);
        // An empty colour finds nothing (the customisation then falls back to the default).
        EXPECT_EQ(Resources().TryLoad<Material>(folder + "/MAT_"), nullptr);
    }
    EXPECT_EQ(Palette::DefaultBodyColor("QuenTovanel"), "Orange");
    EXPECT_EQ(Palette::DefaultBodyColor("QuenLumo"), "White");
    for (const char* rim : {"MAT_Wheel1", "MAT_Wheel2", "MAT_Wheel3", "MAT_Wheel4"}) {
        EXPECT_NE(Resources().Load<Material>("Modification/CarWheelsMaterial", rim), nullptr) << rim;
    }
    for (const char* decal : {"T_Decals1", "T_Decals2", "T_Decals3", "T_Decals4"}) {
        auto t = Resources().Load<Texture>("Modification/CarDecalsTexture", decal);
        ASSERT_NE(t, nullptr) << decal;
        // Every fourth pixel in both directions is read, so a sample stands for 16 pixels, and one
        // with an alpha above 128 counts as opaque. A decal that came out empty fails the first
        // check below, and one that covers the whole side fails the second.
        int opaque = 0, clear = 0;
        const Engine::Image& image = t->GetImage();
        for (int y = 0; y < image.Height(); y += 4) {
            for (int x = 0; x < image.Width(); x += 4) (image.GetPixel(x, y).a > 128 ? opaque : clear)++;
        }
        EXPECT_GT(opaque, 20) << decal;     // stripes to see
        EXPECT_GT(clear, opaque) << decal;  // and the paint between them
    }
    EXPECT_EQ(Resources().TryLoad<Material>("Modification/CarWheelsMaterial/MAT_Wheel9"), nullptr);
}

TEST_F(GeneratedAssetsTest, WelcomeSignsForEveryStageNumber) {
    // The names run from MAT_1 to MAT_7, counted from one, while the city indices further down
    // count from zero.
    for (int n = 1; n <= 7; ++n) {
        auto m = Resources().Load<Material>("Materials/Props/Welcomes", "MAT_" + std::to_string(n));
        ASSERT_NE(m, nullptr) << n;
        ASSERT_NE(m->mainTexture, nullptr);
        EXPECT_GT(m->mainTexture->Width(), 0);
    }
    EXPECT_EQ(Resources().TryLoad<Material>("Materials/Props/Welcomes/MAT_8"), nullptr);
    // Stage numbers and cities agree: stage 302 plays in the fourth city, 905 in the fifth.
    struct Case {
        int stage;
        int city;
    };
    // Up to 603 the expected city goes with the hundreds: 1 gives 0, 103 gives 1, 302 gives 3 and
    // 603 gives 6. In the 900s it goes with the last digit less one, so 905 gives 4 and 907 gives
    // 6. Stage 1001 is back at 0.
    for (const Case c : {Case{1, 0}, Case{103, 1}, Case{302, 3}, Case{603, 6}, Case{901, 0}, Case{905, 4}, Case{907, 6},
                         Case{1001, 0}}) {
        EXPECT_EQ(CityMonuments::CityIndexOfStage(c.stage), c.city) << c.stage;
    }
}

TEST_F(GeneratedAssetsTest, CourseTemplatesBuildTheirParts) {
    for (const char* path :
         {"Prefabs/M_Start", "Prefabs/RoadHelper", "Generated/M_Finish", "Generated/Cone", "Generated/WelcomeSign",
          "Generated/SkidMarkLine", "Generated/CarModel/QuenXR", "Generated/CarModel/QuenLumo",
          "Generated/CarModel/QuenTovanel", "Generated/Monuments/Jakarta", "Generated/Monuments/Makassar"}) {
        auto t = Resources().Load<Engine::ObjectTemplate>(path);
        ASSERT_NE(t, nullptr) << path;
        // The instances are left in the scene, so the count after the loop covers the renderers of
        // all eleven templates together.
        Engine::GameObject& o = Engine::Instantiate(*t);
        EXPECT_FALSE(o.GetComponentsInChildren<Engine::Renderer>().empty()) << path;
    }
    runtime.Frames(2);
    EXPECT_GT(runtime->Module<Engine::RenderModule>().Renderers().size(), 50u);
}

TEST_F(GeneratedAssetsTest, ConeAndFinishGateParts) {
    // The root stays at the origin, so the head's local height and the body's world bounds can
    // both be held against the cone's stated height.
    Engine::GameObject& coneRoot = Engine::GameObject::Create("Cone");
    const ConeParts cone = CourseModels::BuildCone(coneRoot);
    ASSERT_TRUE(cone.body && cone.head && cone.arrow);
    EXPECT_GT(cone.head->LocalPosition().y, 0.5f);
    EXPECT_LT(cone.head->LocalPosition().y, CourseModels::kConeHeight);
    // Code that swaps the materials of a cone has to supply all three slots.
    EXPECT_EQ(cone.body->GetSharedMaterials().size(), 3u);
    EXPECT_NEAR(cone.body->WorldBounds().Size().y, CourseModels::kConeHeight, 0.01f);

    Engine::GameObject& finishRoot = Engine::GameObject::Create("Finish");
    finishRoot.transform().SetPosition({10, 0, 20});
    const FinishGateParts gate = CourseModels::BuildFinishGate(finishRoot);
    ASSERT_TRUE(gate.origin && gate.end);
    // The gate was moved away from the origin, which must not change the distance between its two
    // ends: it is always the full width, twice the half width.
    EXPECT_NEAR(Engine::Vector3::Distance(gate.origin->Position(), gate.end->Position()),
                2 * CourseModels::kGateHalfWidth, 1e-4f);
    EXPECT_GT(gate.origin->Position().y, 0.2f);  // at the height of a car's body

    // Walls fade on their own: each has its own paint.
    Engine::MeshRenderer& a = CourseModels::BuildWall(Engine::GameObject::Create("a"), 20);
    Engine::MeshRenderer& b = CourseModels::BuildWall(Engine::GameObject::Create("b"), 20);
    // Both walls have the same length, so a material shared between equal walls would show here:
    // clearing the first would clear the second as well.
    a.GetMaterial()->color.a = 0.0f;
    EXPECT_EQ(b.GetMaterial()->color.a, 1.0f);
    EXPECT_TRUE(a.GetMaterial()->IsTransparent());
    // A wall's length runs along z.
    EXPECT_NEAR(a.WorldBounds().Size().z, 20.0f, 0.05f);
}

TEST_F(GeneratedAssetsTest, CarVariantsShareTheirPartsAndDiffer) {
    std::vector<Engine::Vector3> sizes;
    for (std::string_view variant : Palette::kCarVariants) {
        Engine::GameObject& root = Engine::GameObject::Create(std::string(variant));
        const CarModelParts car = CarModels::Build(root, variant);
        const CarDimensions d = CarModels::Dimensions(variant);
        ASSERT_TRUE(car.frontLeftWheel && car.frontRightWheel && car.rearLeftWheel && car.rearRightWheel) << variant;
        struct Wheel {
            Engine::Transform* t;
            float side, end;
        };
        // Side is -1 for left and 1 for right along x, end is 1 for front and -1 for rear along z.
        // With a track of 1.6 and a wheelbase of 2.6, for example, the front left wheel has to sit
        // at x = -0.8 and z = 1.3, one wheel radius above the ground.
        for (const Wheel w : {Wheel{car.frontLeftWheel, -1, 1}, Wheel{car.frontRightWheel, 1, 1},
                              Wheel{car.rearLeftWheel, -1, -1}, Wheel{car.rearRightWheel, 1, -1}}) {
            const Engine::Vector3 p = w.t->LocalPosition();
            EXPECT_NEAR(p.x, w.side * d.track / 2, 1e-5f) << variant;
            EXPECT_NEAR(p.y, d.wheelRadius, 1e-5f) << variant;
            EXPECT_NEAR(p.z, w.end * d.wheelBase / 2, 1e-5f) << variant;
            // The wheel's renderers centre on the wheel (the pivot the wheel logic places).
            const Engine::Bounds b = w.t->gameObject().GetComponent<Engine::MeshRenderer>()->WorldBounds();
            // A wheel turns about its transform, so a mesh centred anywhere else would wobble as
            // it spins.
            EXPECT_NEAR(Engine::Vector3::Distance(b.center, w.t->Position()), 0.0f, 0.01f) << variant;
        }
        EXPECT_FALSE(car.exhausts.empty());
        ASSERT_NE(car.rearLight, nullptr);
        EXPECT_FALSE(car.rearLight->GetComponentsInChildren<Engine::Renderer>().empty());
        ASSERT_EQ(car.numberTexts.size(), 2u);
        ASSERT_EQ(car.wheels.size(), 4u);
        // Wheels, body and decal are each given as a renderer and the index of a material slot in
        // it. The index has to point at the right slot, as it is what tells the paint to be
        // swapped from the other materials on the same mesh.
        EXPECT_EQ(car.wheels[0].first->GetSharedMaterials()[static_cast<std::size_t>(car.wheels[0].second)]->Name(),
                  "MAT_Wheel1");
        ASSERT_EQ(car.body.size(), 1u);
        const auto& paint = car.body[0].first->GetSharedMaterials()[static_cast<std::size_t>(car.body[0].second)];
        EXPECT_EQ(paint->Name(), "MAT_" + std::string(Palette::DefaultBodyColor(variant)));
        ASSERT_NE(car.decal.first, nullptr);
        const auto& decal = car.decal.first->GetSharedMaterials()[static_cast<std::size_t>(car.decal.second)];
        EXPECT_TRUE(decal->IsTransparent());
        EXPECT_EQ(decal->GetTexture("_MainTex")->Name(), "T_Decals1");
        // The body fits its stated size.
        const Engine::Bounds body = car.body[0].first->WorldBounds();
        // Length and height have to match the stated size both ways, but the width has only an
        // upper limit, with 0.25 to spare.
        EXPECT_NEAR(body.Size().z, d.length, 0.15f) << variant;
        EXPECT_LE(body.Size().x, d.width + 0.25f) << variant;
        EXPECT_NEAR(body.Max().y, d.height, 0.1f) << variant;
        sizes.push_back(body.Size());
    }
    EXPECT_NE(sizes[0], sizes[1]);
    EXPECT_NE(sizes[1], sizes[2]);
    // An unknown variant builds the first.
    const CarModelParts fallback = CarModels::Build(Engine::GameObject::Create("x"), "QuenNothing");
    // The wheelbase tells which car was built: the front wheel has to sit where that of QuenXR
    // does.
    EXPECT_NEAR(fallback.frontLeftWheel->LocalPosition().z, CarModels::Dimensions("QuenXR").wheelBase / 2, 1e-5f);
}

TEST_F(GeneratedAssetsTest, SevenDistinctMonuments) {
    std::vector<Engine::Bounds> shapes;
    for (int i = 0; i < 7; ++i) {
        Engine::GameObject& root = Engine::GameObject::Create("monument");
        CityMonuments::Build(root, i);
        Engine::Bounds all;
        bool first = true;
        for (Engine::Renderer* r : root.GetComponentsInChildren<Engine::Renderer>()) {
            // The first renderer's box starts the union, so the default box never becomes part of
            // it. If the flag is still set after the loop, the monument has no renderer at all.
            if (first) {
                all = r->WorldBounds();
                first = false;
            } else {
                all.Encapsulate(r->WorldBounds());
            }
        }
        ASSERT_FALSE(first) << i;
        EXPECT_GT(all.Size().y, 15.0f) << i;         // towers over the course
        EXPECT_NEAR(all.Min().y, 0.0f, 0.01f) << i;  // stands on the ground
        // Each monument is held against all those before it, which makes 21 pairs for seven. They
        // are all built at the origin, so equal boxes mean the same overall size and not just a
        // different place.
        for (const Engine::Bounds& other : shapes) EXPECT_FALSE(other == all) << i;
        shapes.push_back(all);
    }
}

}  // namespace
}  // namespace Zorvik::Content
