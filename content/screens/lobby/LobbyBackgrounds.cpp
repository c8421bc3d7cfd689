/*
 * Paints the lobby's background pictures pixel by pixel and offers them as sprites. Register adds
 * a factory per name; a factory asks Picture, which returns the kept texture or has Paint run the
 * matching painter. The painters draw on a Canvas from back to front, so the order of their steps
 * decides what covers what, and the vignette comes last to darken everything.
 */
#include "content/screens/lobby/LobbyBackgrounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/ResourceRegistry.h"
#include "engine/ui/Sprite.h"

namespace Zorvik::Content {

namespace {

struct Rgb {
    float r, g, b;
};

// Clamps t, so callers may pass a fraction outside 0 to 1 and still get a colour between a and b.
Rgb Mix(Rgb a, Rgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A small deterministic generator: the pictures are the same on every run.
struct Dice {
    std::uint32_t state;
    float Next() {
        // The unsigned multiplication is meant to wrap; the wrapping is part of the sequence.
        state = state * 1664525u + 1013904223u;
        // Uses the upper 24 bits, which a float holds exactly, so the result is at least 0 and
        // below 1. Seed 7 becomes 1025555898, then 4006077 after the shift, and yields about
        // 0.239.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// An opaque RGBA picture with row 0 at the top. Drawing calls clip to its edges, so shapes may
// start or end outside.
class Canvas {
public:
    explicit Canvas(std::string name) : texture(std::make_shared<Engine::UI::Texture>()) {
        texture->name = std::move(name);
        texture->width = LobbyBackgrounds::kWidth;
        texture->height = LobbyBackgrounds::kHeight;
        texture->pixels.assign(static_cast<std::size_t>(texture->width * texture->height) * 4, 255);
    }
    int W() const { return texture->width; }
    int H() const { return texture->height; }
    void Set(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= W() || y >= H()) return;
        std::uint8_t* p = texture->Pixel(x, y);
        p[0] = Byte(c.r);
        p[1] = Byte(c.g);
        p[2] = Byte(c.b);
        p[3] = 255;
    }
    // Has no range check, unlike Set and Blend; the caller must pass a pixel inside the picture.
    Rgb Get(int x, int y) const {
        const std::uint8_t* p = texture->Pixel(x, y);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }
    void Blend(int x, int y, Rgb c, float alpha) {
        if (x < 0 || y < 0 || x >= W() || y >= H()) return;
        Set(x, y, Mix(Get(x, y), c, alpha));
    }
    // The right and lower limits are exclusive: from 10 to 14 covers four columns.
    void Rect(int x0, int y0, int x1, int y1, Rgb c, float alpha = 1.0f) {
        for (int y = std::max(0, y0); y < std::min(H(), y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(W(), x1); ++x) Blend(x, y, c, alpha);
        }
    }
    void Disc(float cx, float cy, float radius, Rgb c, float alpha = 1.0f) {
        for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y) {
            for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                // Fades over one pixel around the radius, measured from the pixel's centre: at
                // radius 70, a distance of 69.5 gives 1, 70 gives 0.5 and 70.5 gives 0.
                const float edge = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);  // soft rim
                if (edge > 0.0f) Blend(x, y, c, alpha * edge);
            }
        }
    }
    // A vertical gradient through the stops (fraction of the height, colour).
    template <std::size_t N>
    void Gradient(const std::array<std::pair<float, Rgb>, N>& stops) {
        // The stops must be in ascending order and begin at 0. With stops at 0 and 0.35, a row at
        // t = 0.175 gets an even mix of the two. Rows beyond the last stop would keep its colour.
        for (int y = 0; y < H(); ++y) {
            const float t = static_cast<float>(y) / static_cast<float>(H() - 1);
            Rgb c = stops.front().second;
            for (std::size_t i = 1; i < N; ++i) {
                if (t <= stops[i].first) {
                    const float span = stops[i].first - stops[i - 1].first;
                    c = Mix(stops[i - 1].second, stops[i].second, span > 0 ? (t - stops[i - 1].first) / span : 1.0f);
                    break;
                }
                c = stops[i].second;
            }
            for (int x = 0; x < W(); ++x) Set(x, y, c);
        }
    }
    // Darkens towards the corners.
    void Vignette(float strength) {
        for (int y = 0; y < H(); ++y) {
            for (int x = 0; x < W(); ++x) {
                const float dx = (x - W() * 0.5f) / (W() * 0.5f);
                const float dy = (y - H() * 0.5f) / (H() * 0.5f);
                // The offsets run from -1 to 1, so the squares add up to 2 in a corner and 1 at
                // the middle of an edge. A strength of 0.8 thus blends in 80% black at the corners
                // and 40% at the edge middles.
                Blend(x, y, {0, 0, 0}, std::clamp((dx * dx + dy * dy) * 0.5f * strength, 0.0f, 1.0f));
            }
        }
    }

    std::shared_ptr<Engine::UI::Texture> texture;

private:
    // Adding 0.5 rounds to the nearest step, so a byte read by Get and written back unchanged
    // keeps its value.
    static std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
};

constexpr Rgb kAmber{0.96f, 0.75f, 0.16f};
constexpr Rgb kNight{0.04f, 0.06f, 0.13f};

// Draws a row of buildings standing on baseY, each 24 to 69 px wide with a gap of 0 to 5. It
// starts at -10 so the left edge cuts through a building. The generator is taken by reference, so
// a second row continues the sequence; any added or removed draw changes everything after it.
void Skyline(Canvas& c, int baseY, Dice& dice, Rgb body, float minH, float maxH, bool windows) {
    int x = -10;
    while (x < c.W()) {
        const int w = 24 + static_cast<int>(dice.Next() * 46);
        const int h = static_cast<int>(minH + dice.Next() * (maxH - minH));
        c.Rect(x, baseY - h, x + w, baseY, body);
        if (dice.Next() < 0.25f) c.Rect(x + w / 2 - 1, baseY - h - 18, x + w / 2 + 1, baseY - h, body);  // mast
        if (windows) {
            // Windows are 4 by 5 px on a 9 by 11 grid, kept clear of the roof, walls and ground;
            // about a third are lit.
            for (int wy = baseY - h + 8; wy < baseY - 6; wy += 11) {
                for (int wx = x + 5; wx < x + w - 5; wx += 9) {
                    if (dice.Next() < 0.35f) c.Rect(wx, wy, wx + 4, wy + 5, {1.0f, 0.82f, 0.45f}, 0.85f);
                }
            }
        }
        x += w + static_cast<int>(dice.Next() * 6);
    }
}

std::shared_ptr<Engine::UI::Texture> Home() {
    Canvas c("Home");
    const int horizon = static_cast<int>(c.H() * 0.62f);
    c.Gradient(std::array<std::pair<float, Rgb>, 4>{{{0.0f, {0.05f, 0.07f, 0.20f}},
                                                     {0.35f, {0.30f, 0.16f, 0.38f}},
                                                     {0.58f, {0.98f, 0.52f, 0.22f}},
                                                     {1.0f, {0.10f, 0.10f, 0.14f}}}});
    // Stars and city have separate generators, so changing the number of stars leaves the skyline
    // as it is.
    Dice stars{7};
    for (int i = 0; i < 140; ++i) {
        const float x = stars.Next() * c.W();
        const float y = stars.Next() * c.H() * 0.3f;
        c.Disc(x, y, 0.8f + stars.Next(), {1, 1, 1}, 0.4f + stars.Next() * 0.5f);
    }
    c.Disc(c.W() * 0.70f, horizon - 40.0f, 70.0f, {1.0f, 0.80f, 0.45f}, 0.9f);  // the setting sun
    c.Disc(c.W() * 0.70f, horizon - 40.0f, 110.0f, {1.0f, 0.65f, 0.35f}, 0.18f);
    Dice city{42};
    // The taller, paler row is drawn first and the darker one with lit windows over it, which
    // gives the distance.
    Skyline(c, horizon, city, {0.22f, 0.13f, 0.28f}, 40, 150, false);
    Skyline(c, horizon, city, {0.08f, 0.07f, 0.14f}, 25, 110, true);
    // The course: asphalt to the horizon, amber dashes converging on the sun.
    for (int y = horizon; y < c.H(); ++y) {
        const float depth = static_cast<float>(y - horizon) / static_cast<float>(c.H() - horizon);  // 0 far, 1 near
        const float half = 30.0f + depth * c.W() * 0.55f;
        // The road's centre slides from 70% of the width, under the sun, to the middle at the
        // bottom; halfway down it is at 60%.
        const float centre = c.W() * 0.70f + (c.W() * 0.5f - c.W() * 0.70f) * depth;
        for (int x = 0; x < c.W(); ++x) {
            const float off = std::abs(x - centre);
            if (off < half) {
                c.Set(x, y, Mix({0.16f, 0.16f, 0.20f}, {0.10f, 0.10f, 0.13f}, depth));
                if (off > half - 3.0f - depth * 8.0f) c.Set(x, y, {0.9f, 0.9f, 0.92f});  // kerb lines
                // The logarithm makes the dashes shorter towards the horizon. Adding 0.02 keeps it
                // finite at depth 0, where it gives about -35.2, and the 40 lifts that to 4.8 so
                // fmod never sees a negative value. Half of each cycle of 2 is painted.
                const float stripe = std::fmod(std::log(depth + 0.02f) * 9.0f + 40.0f, 2.0f);
                if (off < 1.0f + depth * 6.0f && stripe < 1.0f) c.Set(x, y, kAmber);
            } else {
                c.Set(x, y, Mix({0.10f, 0.14f, 0.10f}, {0.05f, 0.08f, 0.05f}, depth));
            }
        }
    }
    // Cones along the left edge of the road.
    for (int i = 0; i < 7; ++i) {
        const float depth = 0.12f + i * 0.13f;
        const float y = horizon + depth * (c.H() - horizon);
        const float centre = c.W() * 0.70f + (c.W() * 0.5f - c.W() * 0.70f) * depth;
        const float x = centre - (30.0f + depth * c.W() * 0.55f) * 0.6f;
        const float s = 3.0f + depth * 16.0f;
        // Draws a cone row by row, from a point at the top to width s at the bottom. The nearest
        // has depth 0.90 and s = 17.4: 34 rows, with rows 11 to 15 white.
        for (int k = 0; k < static_cast<int>(s * 2); ++k) {
            const float w = s * (static_cast<float>(k) / (s * 2));
            const Rgb band = (k > s * 0.6f && k < s * 0.9f) ? Rgb{1, 1, 1} : Rgb{1.0f, 0.45f, 0.1f};
            c.Rect(static_cast<int>(x - w * 0.5f), static_cast<int>(y - s * 2 + k), static_cast<int>(x + w * 0.5f + 1),
                   static_cast<int>(y - s * 2 + k + 1), band);
        }
    }
    c.Vignette(0.8f);
    return c.texture;
}

std::shared_ptr<Engine::UI::Texture> Profile() {
    Canvas c("Profile");
    c.Gradient(std::array<std::pair<float, Rgb>, 3>{
        {{0.0f, {0.06f, 0.12f, 0.26f}}, {0.6f, {0.08f, 0.20f, 0.40f}}, {1.0f, {0.03f, 0.06f, 0.14f}}}});
    // A faint grid of hexagon-like dots.
    for (int y = 0; y < c.H(); y += 18) {
        // Every second row starts 9 px in, half the spacing, so the dots are staggered.
        for (int x = (y / 18) % 2 * 9; x < c.W(); x += 18) c.Disc(x, y, 1.6f, {0.5f, 0.7f, 1.0f}, 0.12f);
    }
    // Speed stripes from the lower left to the upper right.
    const std::array<std::pair<float, Rgb>, 5> stripes{{{0.15f, kAmber},
                                                        {0.22f, {1.0f, 0.95f, 0.85f}},
                                                        {0.55f, kAmber},
                                                        {0.60f, {0.9f, 0.3f, 0.2f}},
                                                        {0.85f, {1.0f, 0.95f, 0.85f}}}};
    for (const auto& [at, colour] : stripes) {
        const float width = 10.0f + at * 26.0f;
        for (int y = 0; y < c.H(); ++y) {
            for (int x = 0; x < c.W(); ++x) {
                // The value at places a stripe between the lower left corner (0) and the upper
                // right corner (1); d is the distance past its near edge, in the same slanted
                // measure. Stripes with a larger value are wider, and all of them fade from left
                // to right.
                const float d = (x * 0.55f + (c.H() - y)) - at * (c.W() * 0.55f + c.H());
                if (d > 0 && d < width) c.Blend(x, y, colour, 0.55f * (1.0f - static_cast<float>(x) / c.W()) + 0.1f);
            }
        }
    }
    c.Disc(c.W() * 0.16f, c.H() * 0.70f, 150.0f, {0.3f, 0.55f, 1.0f}, 0.10f);  // a soft spotlight
    c.Vignette(0.9f);
    return c.texture;
}

std::shared_ptr<Engine::UI::Texture> Result() {
    Canvas c("Result");
    c.Gradient(std::array<std::pair<float, Rgb>, 3>{
        {{0.0f, {0.10f, 0.05f, 0.18f}}, {0.5f, {0.35f, 0.12f, 0.20f}}, {1.0f, kNight}}});
    // Light rays from the top centre.
    const float cx = c.W() * 0.5f;
    for (int y = 0; y < c.H(); ++y) {
        for (int x = 0; x < c.W(); ++x) {
            // The rays start 40 px above the picture, so atan2 never gets two zeros and the rays
            // are already spread at the top row.
            const float angle = std::atan2(static_cast<float>(y) + 40.0f, x - cx);
            const float ray = std::sin(angle * 18.0f);
            if (ray > 0.6f) c.Blend(x, y, {1.0f, 0.85f, 0.5f}, 0.10f * (1.0f - static_cast<float>(y) / c.H()));
        }
    }
    // A chequered band across the bottom, bent like a waving flag.
    constexpr int kCell = 24;
    for (int y = 0; y < c.H(); ++y) {
        for (int x = 0; x < c.W(); ++x) {
            const float wave = std::sin(x * 0.012f) * 18.0f;
            // Depth below the wavy upper edge, which swings 18 px either way. The band is four
            // cells of 24 px deep. At x = 30 and v = 50 the cell is column 1, row 2; the sum is
            // odd, so it is dark.
            const float v = y - (c.H() * 0.74f + wave);
            if (v < 0 || v > kCell * 4) continue;
            const int col = x / kCell;
            const int row = static_cast<int>(v) / kCell;
            // Follows the slope of the wave, from 0.5 to 1, so the light cells look lit along the
            // folds.
            const float shade = 0.75f + 0.25f * std::cos(x * 0.012f);
            const Rgb cell = (col + row) % 2 == 0 ? Rgb{shade, shade, shade} : Rgb{0.05f, 0.05f, 0.06f};
            c.Set(x, y, cell);
        }
    }
    c.Disc(cx, c.H() * 0.35f, 120.0f, kAmber, 0.12f);
    c.Vignette(0.7f);
    return c.texture;
}

}  // namespace

// Paints afresh on each call and returns null for an unknown name; Picture is the one that keeps
// results.
std::shared_ptr<Engine::UI::Texture> LobbyBackgrounds::Paint(std::string_view name) {
    if (name == "Home") return Home();
    if (name == "Profile") return Profile();
    if (name == "Result") return Result();
    return nullptr;
}

std::shared_ptr<Engine::UI::Texture> LobbyBackgrounds::Picture(std::string_view name) {
    // Painted the first time a lobby shows it, then kept for the process: a picture costs more
    // than the rest of the game's start-up, and most runs never show all three.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Engine::UI::Texture>, std::less<>> painted;
    // Held while painting too, so callers on several threads share one picture instead of each
    // painting it.
    const std::lock_guard lock(mutex);
    if (const auto it = painted.find(name); it != painted.end()) return it->second;
    auto picture = Paint(name);
    // A null result is not kept, so an unknown name leaves no entry in the map.
    if (picture) painted.emplace(std::string(name), picture);
    return picture;
}

void LobbyBackgrounds::Register(Engine::ResourceRegistry& resources) {
    for (std::string_view name : kNames) {
        // The factory copies the view, not its characters, so the names must outlive the
        // registry's factories. Each name listed also needs a painter in Paint, or the sprite
        // would be made from a null texture.
        resources.RegisterFactory<Engine::UI::Sprite>(Engine::ResourceRegistry::Join("Backgrounds", name), [name] {
            return Engine::UI::Sprite::FromTexture(Picture(name));
        });
    }
}

}  // namespace Zorvik::Content
