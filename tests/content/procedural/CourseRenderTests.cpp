// The course scene from the generated assets, drawn for real in a window (a virtual X display
// with Mesa's software renderer under the test suite) and headless with the null backend.
#include <gtest/gtest.h>

#include "content/procedural/ContactShadow.h"
#include "content/procedural/CourseShowcase.h"
#include "engine/platform/Platform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "engine/testing/TestRuntime.h"
#include "tests/content/PixelColour.h"
#include "tests/engine/platform/DisplayLeakSuppressions.h"

namespace Zorvik::Content {
namespace {

using Engine::Rgba8;
using Engine::Vector3;

using Testing::Hsv;
using Testing::ToHsv;

// Opens a window and builds the showcase scene for each test that draws it. Without a display or a
// window the test is skipped, not failed.
class CourseRenderTest : public ::testing::Test {
protected:
    // The window has to be open before the scene is built and drawn. A skip in SetUp also keeps
    // the test's body from running, so the bodies can rely on a filled scene.
    void SetUp() override {
        if (Engine::Platform::EnvironmentHeadlessReason()) GTEST_SKIP() << "no display";
        Engine::PlatformSettings settings;  // 1280 x 720
        if (!runtime->Module<Engine::Platform>().Open(settings)) GTEST_SKIP() << "no window";
        Engine::Testing::PinDisplayDrivers();
        scene = CourseShowcase::Build(0);
    }

    // The pixel of a world point, and a few around it (rows from the top).
    Rgba8 PixelAt(const Engine::Image& image, Vector3 world) const {
        // Screen points count y from the bottom while image rows count from the top, hence the
        // flip: in a picture 720 high, y = 100 is row 720 - 1 - 100 = 619.
        const Vector3 s = scene.camera->WorldToScreenPoint(world);
        return image.GetPixel(static_cast<int>(s.x), image.Height() - 1 - static_cast<int>(s.y));
    }

    // Declared before the scene, so it is destroyed after it: the scene's parts point at objects
    // that live in this runtime.
    Engine::Testing::TestRuntime runtime;
    CourseShowcaseParts scene;
};

TEST_F(CourseRenderTest, CameraGroundConeAndCarShowInTheirColours) {
    runtime.Frames(2);
    auto shot = runtime->Module<Engine::RenderModule>().RenderToImage();
    ASSERT_TRUE(shot.Ok()) << shot.ErrorMessage();
    const Engine::Image& image = shot.Value();
    ASSERT_EQ(image.Width(), 1280);
    ASSERT_EQ(image.Height(), 720);

    // Ten rows from the top, in the middle of the picture, where only sky is expected; the ground
    // below is read twenty rows from the bottom. A change to the showcase camera can move either
    // off its target.
    const Hsv sky = ToHsv(image.GetPixel(640, 10));
    EXPECT_GT(sky.hue, 190.0f);
    EXPECT_LT(sky.hue, 240.0f);  // blue
    EXPECT_GT(sky.value, 0.7f);

    const Hsv ground = ToHsv(image.GetPixel(640, 700));
    EXPECT_LT(ground.saturation, 0.15f);  // grey asphalt
    EXPECT_GT(ground.value, 0.15f);
    EXPECT_LT(ground.value, 0.6f);

    // The nearest cone: orange at the middle of its lowest band.
    Engine::GameObject* nearest = scene.cones.front();
    // The point lies on the cone's axis, 0.17 above its foot. The pixel it projects to shows the
    // painted surface in front of it.
    const Hsv cone = ToHsv(PixelAt(image, nearest->transform().Position() + Vector3{0, 0.17f, 0}));
    EXPECT_GT(cone.hue, 10.0f);
    EXPECT_LT(cone.hue, 40.0f);
    EXPECT_GT(cone.saturation, 0.6f);

    // The car's white paint on its tailgate, above the bumper.
    const Vector3 tail = scene.car->transform().TransformPoint({0.0f, 0.88f, -1.95f});
    const Hsv paint = ToHsv(PixelAt(image, tail));
    EXPECT_LT(paint.saturation, 0.2f);
    EXPECT_GT(paint.value, 0.6f);
}

TEST_F(CourseRenderTest, TransparentWallBlendsWithWhatIsBehind) {
    // Draws one wall three times from the same view: as built, fully clear and half clear. No
    // frame is run in between, so the wall's alpha is all that changes from picture to picture.
    Engine::MeshRenderer* wall = scene.walls.front();
    const Vector3 onWall = wall->WorldBounds().center + Vector3{0, 0.2f, 0};
    auto& render = runtime->Module<Engine::RenderModule>();
    auto before = render.RenderToImage();
    ASSERT_TRUE(before.Ok());
    const Rgba8 solid = PixelAt(before.Value(), onWall);
    wall->GetMaterial()->color.a = 0.0f;  // made see-through, as the camera does
    auto clear = render.RenderToImage();
    const Rgba8 behind = PixelAt(clear.Value(), onWall);
    // At half alpha each channel should be midway between the first two pictures: 200 on the wall
    // and 100 behind it give 150, with 12 either way allowed.
    wall->GetMaterial()->color.a = 0.5f;
    auto half = render.RenderToImage();
    const Rgba8 blended = PixelAt(half.Value(), onWall);
    for (int c = 0; c < 3; ++c) {
        const int s = (&solid.r)[c], b = (&behind.r)[c], m = (&blended.r)[c];
        EXPECT_NEAR(m, (s + b) / 2, 12) << "channel " << c << ": " << s << " " << b << " " << m;
    }
    // Without this the blend check would prove nothing: if wall and background had the same
    // colour, any alpha would give the expected mean.
    EXPECT_NE(solid, behind);
}

TEST_F(CourseRenderTest, ScreenshotOfTheCourse) {
    runtime.Frames(2);
    const auto path = runtime.DataFolder() / "course.png";
    // The capture is written to the runtime's data folder and read back through the PNG loader, so
    // both writing and reading are covered.
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot(path).Ok());
    auto image = Engine::Image::LoadPng(path);
    ASSERT_TRUE(image.Ok());
    EXPECT_EQ(image.Value().Width(), 1280);
}

TEST(ContactShadowRenderTest, DarkensTheGroundUnderTheParentOnly) {
    if (Engine::Platform::EnvironmentHeadlessReason()) GTEST_SKIP() << "no display";
    Engine::Testing::TestRuntime runtime;
    Engine::PlatformSettings settings;  // 1280 x 720
    if (!runtime->Module<Engine::Platform>().Open(settings)) GTEST_SKIP() << "no window";
    Engine::Testing::PinDisplayDrivers();

    Engine::GameObject::Create("Sun").AddComponent<Engine::Light>().transform().SetEulerAngles({50, -30, 0});
    Engine::GameObject& ground = Engine::GameObject::Create("Ground");
    ground.AddComponent<Engine::MeshFilter>(Engine::MeshFactory::Plane(60, 60));
    ground.AddComponent<Engine::MeshRenderer>(std::vector<std::shared_ptr<Engine::Material>>{
        Engine::Material::Create("Road", Engine::Color(0.6f, 0.6f, 0.6f))});
    // The parent has no renderer of its own, so whatever darkens the ground comes from the shadow
    // alone. It is lifted and tilted to show that the patch still falls on the ground below.
    Engine::GameObject& car = Engine::GameObject::Create("Car");
    car.transform().SetPosition({0, 1.2f, 0});
    car.transform().SetEulerAngles({0, 30, 20});
    ContactShadow::Add(car.transform(), 3.0f, 3.0f, 0.6f);
    Engine::GameObject& cam = Engine::GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 12, -6});
    cam.transform().LookAt({0, 0, 0});
    Engine::Camera& camera = cam.AddComponent<Engine::Camera>();

    runtime.Frames(2);
    auto shot = runtime->Module<Engine::RenderModule>().RenderToImage();
    ASSERT_TRUE(shot.Ok()) << shot.ErrorMessage();
    const Engine::Image& image = shot.Value();
    auto value = [&](Vector3 world) {
        const Vector3 s = camera.WorldToScreenPoint(world);
        const Engine::Rgba8 p = image.GetPixel(static_cast<int>(s.x), image.Height() - 1 - static_cast<int>(s.y));
        return (p.r + p.g + p.b) / 3;
    };
    // Brightness is the mean of the three channels. The origin is straight below the parent, 1.0
    // to the side is still within the patch, and 6 to the side is bare ground for comparison.
    const int under = value({0, 0, 0}), edge = value({1.0f, 0, 0}), aside = value({6, 0, 0});
    // With bare ground at 150 the middle has to be below 90.
    EXPECT_LT(under, aside * 6 / 10) << under << " vs " << aside;  // clearly dark in the middle
    EXPECT_LT(under, edge) << "soft: lighter towards its rim";
    EXPECT_LT(edge, aside);
}

TEST(CourseHeadlessTest, SameSceneRunsWithoutADisplay) {
    Engine::Testing::TestRuntime runtime;
    const CourseShowcaseParts scene = CourseShowcase::Build(3);
    ASSERT_NE(scene.camera, nullptr);
    auto& render = runtime->Module<Engine::RenderModule>();
    // Has to be set before the frames run, because the item counts below are read from the last of
    // them.
    render.SetPrepareHeadlessFrames(true);
    runtime.Frames(5);
    EXPECT_TRUE(render.IsNullBackend());
    // The camera count is exact, but the item counts are lower limits, so extra scenery in the
    // showcase does not break the test.
    EXPECT_EQ(render.LastFrame().cameras, 1u);
    EXPECT_GT(render.LastFrame().opaqueItems, 60u);
    EXPECT_GT(render.LastFrame().transparentItems, 10u);
    EXPECT_EQ(scene.cones.size(), static_cast<std::size_t>(CourseShowcase::kConeCount));
    // With the null backend there is no picture to save, and the capture has to report that as a
    // failed result.
    EXPECT_FALSE(Engine::ScreenCapture::CaptureScreenshot(runtime.DataFolder() / "none.png").Ok());
}

}  // namespace
}  // namespace Zorvik::Content
