// Pixel checks of the sample screen, for any picture of it (CPU or GPU drawn).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/ui/SampleScreen.h"

namespace Engine::UI::Testing {

inline float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// Over an opaque background a straight-alpha colour c with alpha a gives this.
inline Color Over(Color c, Color under) {
    return {c.r * c.a + under.r * (1 - c.a), c.g * c.a + under.g * (1 - c.a), c.b * c.a + under.b * (1 - c.a), 1};
}

// At: the picture's colour at a screen point (px, origin at the bottom left).
inline void CheckSampleScreen(const SampleScreen& screen, const std::function<Color(Vector2)>& At) {
    const Color background = SampleScreen::kBackground;
    EXPECT_LT(Distance(At({5, 5}), background), 0.02f);

    // Inside the panel, away from its content: the panel's navy over the background (its soft
    // top-to-bottom shading allowed for).
    const Rect panel = RectTransform::Of(screen.panel->gameObject()).ScreenRect();
    EXPECT_LT(Distance(At({panel.x + 60, panel.y + 300}), Over(UIStyle::kPanel, background)), 0.15f);
    EXPECT_GT(Distance(At({panel.x + 60, panel.y + 300}), background), 0.1f);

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
}

}  // namespace Engine::UI::Testing
