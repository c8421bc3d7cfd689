// The sample screen drawn through OpenGL as the render module's overlay (a virtual X display with
// Mesa's software renderer under the test suite); skipped where no window can be opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/SoftwareRenderer.h"
#include "tests/engine/platform/DisplayLeakSuppressions.h"
#include "tests/engine/ui/CameraViewScene.h"
#include "tests/engine/ui/SampleScreen.h"
#include "tests/engine/ui/SampleScreenChecks.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

// Opens a real window, has the render module draw the scene with its UI into an image, and checks
// the pixels read back. One fixture draws the sample screen and also compares it with the software
// renderer's picture of the same draw list; the other draws a 3D model in a view between UI
// layers. Both set up in the same order: window, scene, two frames, and only then the test body
// renders.
class GlScreenshot : public ::testing::Test, public Testing::UiFixture {
protected:
    void SetUp() override {
        // A skip returns from SetUp and the test body is not run, so the render pointer, still
        // null here, is not used.
        if (Platform::EnvironmentHeadlessReason()) GTEST_SKIP() << "no display";
        PlatformSettings settings;
        settings.width = 1280;
        settings.height = 720;
        if (!runtime()->Module<Platform>().Open(settings)) GTEST_SKIP() << "no window";
        Engine::Testing::PinDisplayDrivers();
        render = &runtime()->Module<RenderModule>();
        screen = Testing::SampleScreen::Build();
        runtime().Frames(2);
    }

    RenderModule* render = nullptr;
    Testing::SampleScreen screen;
};

TEST_F(GlScreenshot, TheSampleScreenDrawsOverTheSceneAsOnTheCpu) {
    auto drawn = render->RenderToImage();
    ASSERT_TRUE(drawn.Ok()) << drawn.ErrorMessage();
    const Engine::Image& image = drawn.Value();
    ASSERT_EQ(image.Width(), 1280);
    ASSERT_EQ(image.Height(), 720);
    // UI points count y upwards from the bottom, the image is indexed from the other end: p.y = 0
    // reads row 719 and p.y = 719 reads row 0.
    auto at = [&](Vector2 p) {
        return image.GetColor(static_cast<int>(p.x), image.Height() - 1 - static_cast<int>(p.y));
    };
    Testing::CheckSampleScreen(screen, at, true);

    // The GPU and the CPU picture of one draw list agree, glyph edges and rounding aside.
    SoftwareRenderer cpu;
    cpu.Draw(ui().BuildDrawList());
    // The 3D view only on the GPU.
    const Rect preview = RectTransform::Of(screen.preview->gameObject()).ScreenRect();
    // Every third pixel both ways gives 427 x 240 = 102480 points, less those in the preview. The
    // limit is on their mean, so a few glyph edges may differ a lot while a misplaced area still
    // fails.
    double difference = 0;
    int compared = 0;
    for (int y = 0; y < 720; y += 3) {
        for (int x = 0; x < 1280; x += 3) {
            const Vector2 p{static_cast<float>(x), static_cast<float>(y)};
            if (preview.Contains(p)) continue;
            difference += Testing::Distance(at(p), cpu.PixelAt(x, y));
            ++compared;
        }
    }
    EXPECT_LT(difference / compared, 0.02);

    if (const char* folder = std::getenv("ZORVIK_SCREENSHOT_DIR")) {
        EXPECT_TRUE(image.WritePng(std::filesystem::path(folder) / "ui.png").Ok());
    }
}

class GlCameraViewport : public ::testing::Test, public Testing::UiFixture {
protected:
    void SetUp() override {
        if (Platform::EnvironmentHeadlessReason()) GTEST_SKIP() << "no display";
        PlatformSettings settings;
        settings.width = 1280;
        settings.height = 720;
        if (!runtime()->Module<Platform>().Open(settings)) GTEST_SKIP() << "no window";
        Engine::Testing::PinDisplayDrivers();
        render = &runtime()->Module<RenderModule>();
        // The check compares pixels with the fixed colour kModel, which fog could tint.
        render->Settings().fog = false;
        scene.Build(*this);
        runtime().Frames(2);
        // Measured only after the frames have run, so that the rectangles are those of a screen
        // already laid out.
        scene.Measure();
    }

    RenderModule* render = nullptr;
    Testing::ViewScene scene;
};

TEST_F(GlCameraViewport, TheModelShowsInsideTheViewWithUiUnderAndOverIt) {
    auto drawn = render->RenderToImage();
    ASSERT_TRUE(drawn.Ok()) << drawn.ErrorMessage();
    const Engine::Image& image = drawn.Value();
    ASSERT_EQ(image.Width(), 1280);
    EXPECT_EQ(render->LastFrame().layeredCameras, 1u);
    scene.Check(
        [&](Vector2 p) { return image.GetColor(static_cast<int>(p.x), image.Height() - 1 - static_cast<int>(p.y)); },
        Testing::kModel);
}

}  // namespace
}  // namespace Engine::UI
