// Pixel checks of the sample screen, for any picture of it (CPU or GPU drawn).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/ui/UISystem.h"
#include "tests/engine/ui/SampleScreen.h"

namespace Engine::UI::Testing {

inline float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// Over an opaque background a straight-alpha colour c with alpha a gives this.
inline Color Over(Color c, Color under) {
    return {c.r * c.a + under.r * (1 - c.a), c.g * c.a + under.g * (1 - c.a), c.b * c.a + under.b * (1 - c.a), 1};
}

// The background picture's colour under a screen point (it is stretched over the screen).
inline Color PictureAt(const SampleScreen& screen, Vector2 p) {
    const Texture& t = *screen.background->sprite->texture;
    const Vector2 size = UISystem::Current().ScreenSize();
    const int x = std::clamp(static_cast<int>(p.x / size.x * t.width), 0, t.width - 1);
    const int y = std::clamp(static_cast<int>((1.0f - p.y / size.y) * t.height), 0, t.height - 1);
    const std::uint8_t* c = t.Pixel(x, y);
    return Color::FromBytes(c[0], c[1], c[2]);
}

// At: the picture's colour at a screen point (px, origin at the bottom left). drawn3D: the car's
// view was drawn by a GPU (else it shows its camera's background).
inline void CheckSampleScreen(const SampleScreen& screen, const std::function<Color(Vector2)>& At,
                              bool drawn3D = false) {
    // The background picture ("Backgrounds/Home") fills the screen around the panel.
    ASSERT_TRUE(screen.background->sprite);
    for (Vector2 p : {Vector2{5, 5}, Vector2{8, 700}, Vector2{1270, 40}}) {
        EXPECT_LT(Distance(At(p), PictureAt(screen, p)), 0.06f) << p.x << "," << p.y;
    }
    const Color background = PictureAt(screen, {5, 5});

    // Inside the panel, away from its content: the panel's navy over the background (its soft
    // top-to-bottom shading allowed for).
    const Rect panel = RectTransform::Of(screen.panel->gameObject()).ScreenRect();
    const Vector2 inPanel{panel.x + 60, panel.y + 300};
    EXPECT_LT(Distance(At(inPanel), Over(UIStyle::kPanel, PictureAt(screen, inPanel))), 0.15f);
    EXPECT_GT(Distance(At(inPanel), PictureAt(screen, inPanel)), 0.1f);
    (void)background;

    // A button's body is the accent teal (left of its label); the disabled one is grey.
    const Rect save = RectTransform::Of(screen.save->gameObject()).ScreenRect();
    const Color teal = At({save.x + 12, save.Center().y + 4});
    EXPECT_GT(teal.g, teal.r + 0.25f);
    EXPECT_GT(teal.b, teal.r + 0.25f);
    const Rect cancel = RectTransform::Of(screen.cancel->gameObject()).ScreenRect();
    const Color grey = At({cancel.x + 12, cancel.Center().y + 4});
    EXPECT_LT(std::fabs(grey.g - grey.r), 0.1f);

    // The music slider's fill (75 %) runs past its middle; the track beyond the handle is dark.
    const Rect music = RectTransform::Of(screen.music->gameObject()).ScreenRect();
    const Color fill = At({music.x + music.width * 0.5f, music.Center().y});
    EXPECT_GT(fill.g, 0.5f);
    const Color track = At({music.XMax() - 6, music.Center().y});
    EXPECT_LT(track.g, 0.25f);

    // The title's glyphs: white pixels in its box.
    const Rect title = RectTransform::Of(screen.title->gameObject()).ScreenRect();
    int bright = 0;
    for (int y = static_cast<int>(title.y); y < static_cast<int>(title.YMax()); ++y) {
        for (int x = static_cast<int>(title.x); x < static_cast<int>(title.x + 300); ++x) {
            const Color c = At({static_cast<float>(x), static_cast<float>(y)});
            bright += c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
        }
    }
    EXPECT_GT(bright, 300);

    // The list: a row shows inside the viewport; below the viewport the rows are clipped away.
    const Rect view = screen.list->viewport->ScreenRect();
    const Color row = At({view.x + 20, view.YMax() - 30});
    EXPECT_LT(Distance(row, SampleScreen::kRow), 0.06f);
    const Color belowView = At({view.x + 20, view.y - 2});
    EXPECT_GT(Distance(belowView, SampleScreen::kRow), 0.1f);

    // The snap scroller shows its first city, whose card carries the logo picture (white letters
    // over a red underline); the second city lies clipped beyond the scroller's right edge.
    const Rect cities = RectTransform::Of(screen.cities->gameObject()).ScreenRect();
    EXPECT_LT(Distance(At({cities.XMax() - 20, cities.Center().y}), SampleScreen::kPages[0]), 0.06f);
    EXPECT_GT(Distance(At({cities.XMax() + 4, cities.Center().y}), SampleScreen::kPages[1]), 0.1f);
    const Rect logo = RectTransform::Of(screen.logo->gameObject()).ScreenRect();
    int white = 0, red = 0;
    for (int y = static_cast<int>(logo.y); y < static_cast<int>(logo.YMax()); ++y) {
        for (int x = static_cast<int>(logo.x); x < static_cast<int>(logo.XMax()); ++x) {
            const Color c = At({static_cast<float>(x), static_cast<float>(y)});
            white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
            red += c.r > 0.7f && c.g < 0.35f && c.b < 0.4f;
        }
    }
    EXPECT_GT(white, 1500);
    EXPECT_GT(red, 500);
    EXPECT_EQ(screen.cities->PageCount(), 3);
    EXPECT_EQ(screen.cities->CurrentPage(), 0);
    EXPECT_EQ(RectTransform::Of(screen.logo->gameObject()).SizeDelta(), (Vector2{528, 144}));  // native size
    const Rect on = RectTransform::Of(screen.bullets[0]->gameObject()).ScreenRect();
    const Rect off = RectTransform::Of(screen.bullets[1]->gameObject()).ScreenRect();
    EXPECT_LT(Distance(At(on.Center()), UIStyle::kAccent), 0.06f);
    EXPECT_GT(Distance(At(off.Center()), UIStyle::kAccent), 0.3f);

    // The car's view: its camera's background in the corner, the red body in the middle.
    const Rect preview = RectTransform::Of(screen.preview->gameObject()).ScreenRect();
    EXPECT_LT(Distance(At({preview.x + 6, preview.YMax() - 6}), SampleScreen::kPreviewSky), 0.06f);
    const Color middle = At(preview.Center());
    if (drawn3D) {
        EXPECT_GT(middle.r, middle.g + 0.25f) << "the car's red body";
    } else {
        EXPECT_LT(Distance(middle, SampleScreen::kPreviewSky), 0.06f);
    }
}

}  // namespace Engine::UI::Testing
