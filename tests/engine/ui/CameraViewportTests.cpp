// A 3D view inside the UI, headless: the render module draws nothing, the camera is drawn only
// inside the view, and the CPU picture of the UI shows the camera's background in the rectangle
// between the UI under and over it. GlScreenshotTests draws the same scene through OpenGL.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SoftwareRenderer.h"
#include "tests/engine/ui/CameraViewScene.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

TEST(CameraViewport, HeadlessTheViewIsLayeredBetweenTheUiUnderAndOverIt) {
    Testing::UiFixture ui;
    Testing::ViewScene scene;
    scene.Build(ui);
    RenderModule& render = ui.runtime()->Module<RenderModule>();
    render.SetPrepareHeadlessFrames(true);
    ui.runtime().Frames(2);
    scene.Measure();
    ASSERT_TRUE(render.IsNullBackend());
    EXPECT_EQ(render.LastFrame().cameras, 1u);
    EXPECT_EQ(render.LastFrame().layeredCameras, 1u);  // only inside the view, never full-screen
    ASSERT_TRUE(scene.camera->pixelRect.has_value());
    EXPECT_NEAR(scene.camera->pixelRect->width, scene.viewRect.width, 0.5f);
    EXPECT_NEAR(scene.camera->Aspect(), 600.0f / 450.0f, 0.01f);

    SoftwareRenderer cpu;
    cpu.Draw(ui.ui().BuildDrawList());
    scene.Check([&](Vector2 p) { return cpu.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)); }, Testing::kSky);

    // A hidden view hides its 3D: the camera is not drawn at all.
    scene.canvas->GetComponent<Canvas>()->SetEnabled(false);
    ui.runtime().Frames(1);
    EXPECT_EQ(render.LastFrame().cameras, 0u);
}

}  // namespace
}  // namespace Engine::UI
