// The sample screen drawn on the CPU from the frame's draw list, checked pixel by pixel.
#include <gtest/gtest.h>

#include <vector>

#include <filesystem>

#include "engine/ui/SoftwareRenderer.h"
#include "tests/engine/ui/SampleScreen.h"
#include "tests/engine/ui/SampleScreenChecks.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

using Testing::Distance;

class Screenshot : public ::testing::Test, public Testing::UiFixture {
protected:
    Screenshot() : UiFixture({1280, 720}), screen(Testing::SampleScreen::Build()) {
        auto backend = std::make_unique<SoftwareRenderer>();
        renderer = backend.get();
        ui().SetBackend(std::move(backend));
        runtime().Frames(2);
    }
    Vector2 Centre(Component& c) { return RectTransform::Of(c.gameObject()).ScreenRect().Center(); }
    Color At(Vector2 p) { return renderer->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)); }

    Testing::SampleScreen screen;
    SoftwareRenderer* renderer = nullptr;
};

TEST_F(Screenshot, TheSampleScreenHasItsColoursWhereExpected) {
    const Texture& frame = renderer->Frame();
    ASSERT_EQ(frame.width, 1280);
    ASSERT_EQ(frame.height, 720);
    Testing::CheckSampleScreen(screen, [this](Vector2 p) { return At(p); });
}

TEST_F(Screenshot, ScrollingMovesTheRowsUnderTheClip) {
    // A column down the middle of the list, before and after scrolling: the rows moved under it.
    const Rect view = screen.list->viewport->ScreenRect();
    std::vector<Color> before;
    for (float y = view.y + 1; y < view.YMax() - 1; y += 1) before.push_back(At({view.x + 40, y}));
    screen.list->SetVerticalNormalizedPosition(0.3f);
    runtime().Step();
    int moved = 0;
    std::size_t i = 0;
    for (float y = view.y + 1; y < view.YMax() - 1; y += 1)
        moved += Distance(At({view.x + 40, y}), before[i++]) > 0.05f;
    EXPECT_GT(moved, 10);

    // The CPU picture writes as a PNG (a headless screenshot of the UI).
    const std::filesystem::path out = runtime().DataFolder() / "ui-cpu.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(renderer->SavePng(out));
    EXPECT_GT(std::filesystem::file_size(out), 10000u);
}

}  // namespace
}  // namespace Engine::UI
