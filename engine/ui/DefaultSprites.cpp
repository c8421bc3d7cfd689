/*
 * Draws the UI's sprites in code and registers a factory for each one, so no image files are
 * needed for them. Register stores the factories under the folder and name that the widgets later
 * load, and a factory paints only when it is called. Painting composes shapes in pixel coordinates
 * with y growing downwards and fills them back to front, so a rim or shadow comes before the body
 * that covers it. Sprites meant to be resized carry a border, whose corners stay unscaled when the
 * image is sliced. Icons come from a table of names and shape functions that Register and
 * IconNames both read.
 */
#include "engine/ui/DefaultSprites.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/ResourceRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpritePainter.h"
#include "engine/ui/UIStyle.h"

namespace Engine::UI {
namespace {

using P = SpritePainter;
constexpr float kPi = std::numbers::pi_v<float>;

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Lighten(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }

// Uses one border width for all four sides. It must cover the whole rounded corner, or slicing
// would stretch part of the curve, and twice the border must stay below the sprite's size, so that
// a middle is left to stretch.
std::shared_ptr<Sprite> Make(const std::string& name, const SpritePainter& p, float border) {
    return Sprite::FromTexture(p.ToTexture(name), SpriteBorder{border, border, border, border});
}

// A rounded panel with a rim and a faint top light.
std::shared_ptr<Sprite> Panel(const std::string& name, Color fill) {
    constexpr int n = 72;
    P p(n, n);
    const Vector2 c{n / 2.0f, n / 2.0f};
    // The rim is the part of this larger box that the next fill leaves uncovered: half sizes of 35
    // and 33 leave 2 px. The corner curve ends 1 + 20 = 21 px from the edge, inside the border of
    // 26.
    p.Fill(P::RoundedBox(c, {n / 2.0f - 1, n / 2.0f - 1}, 20), Lighten(UIStyle::kPanelEdge, 0.1f), UIStyle::kPanelEdge);
    p.Fill(P::RoundedBox(c, {n / 2.0f - 3, n / 2.0f - 3}, 18), Lighten(fill, 0.06f), Shade(fill, 0.92f));
    return Make(name, p, 26);
}

// A raised button: body with a gradient over a darker lip; pressed sits down on the lip.
std::shared_ptr<Sprite> Button(const std::string& name, Color base, bool pressed) {
    constexpr int n = 96;
    constexpr float lip = 6.0f;
    P p(n, n);
    const float half = n / 2.0f - 1;
    p.Fill(P::RoundedBox({n / 2.0f, n / 2.0f}, {half, half}, 22), Shade(base, 0.55f));
    const float top = pressed ? lip : 0.0f;
    // The base spans rows 1 to 95. The normal body has its centre at 45 and a half height of 44,
    // so it covers rows 1 to 89 and shows a 6 px lip below. The pressed body has 51 and 41, covers
    // rows 10 to 92 and leaves 3 px. Both use the same texture size and border, so swapping the
    // sprites never changes the button's layout.
    const Vector2 centre{n / 2.0f, n / 2.0f + top / 2.0f - (pressed ? 0.0f : lip / 2.0f)};
    const Vector2 size{half, half - lip / 2.0f - (pressed ? lip / 2.0f : 0.0f)};
    p.Fill(P::RoundedBox(centre, size, 21), Lighten(base, pressed ? 0.0f : 0.18f),
           Shade(base, pressed ? 0.85f : 0.92f));
    // A thin highlight along the top edge.
    if (!pressed)
        p.Fill(P::Intersect(P::RoundedBox(centre, size, 21), P::RoundedBox(centre - Vector2{0, 3}, size, 21)),
               Lighten(base, 0.45f).WithAlpha(0.6f));
    return Make(name, p, 36);
}

std::shared_ptr<Sprite> Rounded() {
    constexpr int n = 48;
    P p(n, n);
    // Plain white, so that the colour of the Image showing it becomes the visible colour; the
    // drop-down's rows tint it this way.
    p.Fill(P::RoundedBox({n / 2.0f, n / 2.0f}, {n / 2.0f - 1, n / 2.0f - 1}, 14), Color::White());
    return Make(UIStyle::kRoundedSprite, p, 18);
}

std::shared_ptr<Sprite> Circle(const std::string& name) {
    constexpr int n = 64;
    P p(n, n);
    p.Fill(P::Circle({n / 2.0f, n / 2.0f}, n / 2.0f - 1), Color::White());
    // Made without a border: slicing would pull a circle out of shape.
    return Sprite::FromTexture(p.ToTexture(name));
}

std::shared_ptr<Sprite> ToggleBox() {
    constexpr int n = 64;
    P p(n, n);
    const Vector2 c{n / 2.0f, n / 2.0f};
    p.Fill(P::RoundedBox(c, {n / 2.0f - 1, n / 2.0f - 1}, 14), UIStyle::kFieldEdge);
    // Starts 4 px in from the edge where the outer box starts 1 px in, which leaves a 3 px edge.
    // The radius shrinks by the same 3 px, from 14 to 11, so the edge keeps its width around the
    // corners.
    p.Fill(P::RoundedBox(c, {n / 2.0f - 4, n / 2.0f - 4}, 11), Color::White(), UIStyle::kField);
    return Make(UIStyle::kToggleBox, p, 20);
}

std::shared_ptr<Sprite> Check(const std::string& name, Color color, float scale) {
    constexpr int n = 64;
    P p(n, n);
    // The points are laid out on a 64 px grid, scaled by k and shifted to stay centred. With scale
    // 0.8 the shift is (64 - 51.2) / 2 = 6.4, so x = 14 lands on 17.6 while the centre, 32, stays
    // at 32. The stroke width scales along.
    const float k = scale * n / 64.0f;
    const Vector2 a{14 * k + (n - 64 * k) / 2, 33 * k + (n - 64 * k) / 2};
    const Vector2 b{27 * k + (n - 64 * k) / 2, 46 * k + (n - 64 * k) / 2};
    const Vector2 c{50 * k + (n - 64 * k) / 2, 19 * k + (n - 64 * k) / 2};
    p.Fill(P::Union(P::Segment(a, b, 5.5f * k), P::Segment(b, c, 5.5f * k)), color);
    return Sprite::FromTexture(p.ToTexture(name));
}

std::shared_ptr<Sprite> Pill(const std::string& name, Color top, Color bottom, bool rim) {
    constexpr int w = 64, h = 32;
    P p(w, h);
    const Vector2 c{w / 2.0f, h / 2.0f};
    if (rim) {
        // The radius equals the half height, 15, which makes the ends full half circles. The inner
        // pill has 13 for both, so the rim is 2 px wide all round.
        p.Fill(P::RoundedBox(c, {w / 2.0f - 1, h / 2.0f - 1}, h / 2.0f - 1), UIStyle::kPanelEdge);
        p.Fill(P::RoundedBox(c, {w / 2.0f - 3, h / 2.0f - 3}, h / 2.0f - 3), top, bottom);
    } else {
        p.Fill(P::RoundedBox(c, {w / 2.0f - 1, h / 2.0f - 1}, h / 2.0f - 1), top, bottom);
    }
    // Borders of 15 at top and bottom leave 2 of the 32 rows to stretch, so a larger border would
    // not fit this height.
    auto s = Sprite::FromTexture(p.ToTexture(name), SpriteBorder{15, 15, 15, 15});
    return s;
}

std::shared_ptr<Sprite> Handle() {
    constexpr int n = 64;
    P p(n, n);
    const Vector2 c{n / 2.0f, n / 2.0f};
    // A shadow 2 px lower than the knob. It reaches row 32 + 2 + 28 = 62, still inside the 64 px
    // texture; the knob painted next hides all but its lower rim.
    p.Fill(P::Circle(c + Vector2{0, 2}, 28), Color(0, 0, 0, 0.35f));
    p.Fill(P::Circle(c, 28), Color::White(), UIStyle::kField);
    p.Fill(P::Ring(c, 18, 4), UIStyle::kAccent);
    return Sprite::FromTexture(p.ToTexture(UIStyle::kSliderHandle));
}

std::shared_ptr<Sprite> Field() {
    constexpr int n = 48;
    P p(n, n);
    const Vector2 c{n / 2.0f, n / 2.0f};
    p.Fill(P::RoundedBox(c, {n / 2.0f - 1, n / 2.0f - 1}, 12), UIStyle::kFieldEdge);
    p.Fill(P::RoundedBox(c, {n / 2.0f - 3, n / 2.0f - 3}, 10), Color::White(), UIStyle::kField);
    return Make(UIStyle::kInputField, p, 16);
}

// Icons: white shapes on a 96 px square, 6 px of margin.
using IconShape = std::function<P::Shape()>;
// The shapes in Icons use literal coordinates on this square, so changing the size alone would
// crop or misplace them.
constexpr float kIcon = 96.0f;
constexpr float kStroke = 5.5f;  // half width of strokes (px)

P::Shape Chevron(float dir) {  // dir: +1 right, -1 left
    // The direction mirrors the x offsets around 48: +1 puts the tip at 62 and the tails at 36, -1
    // puts them at 34 and 60.
    const Vector2 tip{48 + 14 * dir, 48};
    return P::Union(P::Segment({48 - 12 * dir, 22}, tip, kStroke + 1),
                    P::Segment(tip, {48 - 12 * dir, 74}, kStroke + 1));
}

// Builds the table anew on each call. The entries are functions, so listing the names costs no
// shape building. A new entry gets its factory and its place in IconNames without further changes.
std::vector<std::pair<std::string, IconShape>> Icons() {
    return {
        {"Settings",
         [] {
             P::Shape gear = P::Circle({48, 48}, 28);
             // Eight teeth, 45 degrees apart, each turned to point outwards. Their centres lie at
             // radius 32, just outside the 28 px disc, so their inner ends merge with it.
             for (int i = 0; i < 8; ++i) {
                 const float a = i * kPi / 4;
                 const Vector2 at{48 + std::cos(a) * 32, 48 + std::sin(a) * 32};
                 gear = P::Union(gear, P::RotatedBox(at, {9, 7}, 2.5f, a));
             }
             return P::Subtract(gear, P::Circle({48, 48}, 12));
         }},
        {"Pause",
         [] {
             return P::Union(P::RoundedBox({34, 48}, {8, 30}, 3), P::RoundedBox({62, 48}, {8, 30}, 3));
         }},
        {"Play",
         [] {
             return P::Grow(P::Polygon({{30, 20}, {76, 48}, {30, 76}}), 2);
         }},
        {"Restart",
         [] {
             const P::Shape ring = P::Ring({48, 50}, 26, kStroke);
             const P::Shape gap = P::Polygon({{48, 50}, {48, 0}, {96, 0}, {96, 20}});
             const P::Shape head = P::Grow(P::Polygon({{50, 10}, {70, 24}, {50, 38}}), 1.5f);
             // The gap is cut from the ring before the arrow head is added. The head lies inside
             // the cut wedge, at the ring's top (y = 50 - 26 = 24), so cutting last would remove
             // it as well.
             return P::Union(P::Subtract(ring, gap), head);
         }},
        {"Home",
         [] {
             const P::Shape roof = P::Grow(P::Polygon({{48, 12}, {86, 46}, {10, 46}}), 2);
             const P::Shape body = P::RoundedBox({48, 62}, {26, 22}, 3);
             // The door reaches row 85 and the body ends at 84, so the cut runs through the bottom
             // edge and the doorway is open.
             return P::Subtract(P::Union(roof, body), P::RoundedBox({48, 72}, {8, 13}, 2));
         }},
        {"Back",
         [] {
             return P::Union(
                 P::Segment({76, 48}, {22, 48}, kStroke),
                 P::Union(P::Segment({22, 48}, {44, 26}, kStroke), P::Segment({22, 48}, {44, 70}, kStroke)));
         }},
        {"Close",
         [] {
             return P::Union(P::Segment({24, 24}, {72, 72}, kStroke + 1), P::Segment({72, 24}, {24, 72}, kStroke + 1));
         }},
        {"Camera",
         [] {
             const P::Shape body = P::Union(P::RoundedBox({48, 54}, {36, 24}, 7), P::RoundedBox({48, 28}, {13, 6}, 3));
             // The lens is a disc of radius 9 inside a hole of radius 16, which leaves a clear
             // ring 7 px wide.
             return P::Union(P::Subtract(body, P::Circle({48, 54}, 16)), P::Circle({48, 54}, 9));
         }},
        {"Music",
         [] {
             const P::Shape heads = P::Union(P::Circle({30, 72}, 10), P::Circle({68, 64}, 10));
             const P::Shape stems =
                 P::Union(P::Segment({38, 72}, {38, 22}, 3.5f), P::Segment({76, 64}, {76, 14}, 3.5f));
             const P::Shape beam = P::Polygon({{35, 18}, {79, 9}, {79, 21}, {35, 30}});
             return P::Union(P::Union(heads, stems), beam);
         }},
        {"MusicOff",
         [] {
             const P::Shape heads = P::Union(P::Circle({30, 72}, 10), P::Circle({68, 64}, 10));
             const P::Shape stems =
                 P::Union(P::Segment({38, 72}, {38, 22}, 3.5f), P::Segment({76, 64}, {76, 14}, 3.5f));
             const P::Shape beam = P::Polygon({{35, 18}, {79, 9}, {79, 21}, {35, 30}});
             const P::Shape note = P::Union(P::Union(heads, stems), beam);
             const P::Shape slash = P::Segment({14, 14}, {82, 82}, kStroke);
             // First cuts a band 5 px wider on each side than the slash, then adds the slash, so a
             // clear gap separates it from the note. A single-colour icon would otherwise blur the
             // two together.
             return P::Union(P::Subtract(note, P::Segment({14, 14}, {82, 82}, kStroke + 5)), slash);
         }},
        {"Profile",
         [] {
             const P::Shape head = P::Circle({48, 32}, 17);
             // Only the upper part of a large circle is kept. Its top is at 88 - 36 = 52 and the
             // head ends at 32 + 17 = 49, so 3 px separate them.
             const P::Shape shoulders = P::Intersect(P::Circle({48, 88}, 36), P::RoundedBox({48, 70}, {40, 20}, 0));
             return P::Union(head, shoulders);
         }},
        {"Lock",
         [] {
             const P::Shape shackle =
                 P::Intersect(P::Ring({48, 40}, 18, kStroke), P::RoundedBox({48, 30}, {30, 22}, 0));
             const P::Shape legs =
                 P::Union(P::Segment({30, 40}, {30, 48}, kStroke), P::Segment({66, 40}, {66, 48}, kStroke));
             const P::Shape body = P::RoundedBox({48, 64}, {28, 22}, 5);
             // The keyhole is cut after everything is joined, so that no part added later can fill
             // it.
             return P::Subtract(P::Union(P::Union(shackle, legs), body), P::Circle({48, 62}, 6));
         }},
        {"Check",
         [] {
             return P::Union(P::Segment({20, 50}, {40, 70}, kStroke + 1), P::Segment({40, 70}, {78, 28}, kStroke + 1));
         }},
        {"ArrowLeft", [] { return Chevron(-1); }},
        {"ArrowRight", [] { return Chevron(1); }},
        {"ArrowDown",
         [] {
             return P::Union(P::Segment({22, 36}, {48, 62}, kStroke + 1), P::Segment({48, 62}, {74, 36}, kStroke + 1));
         }},
        {"Star",
         [] {
             std::vector<Vector2> pts;
             for (int i = 0; i < 10; ++i) {
                 // Starts at -90 degrees, which is straight up as y grows downwards, and steps by
                 // 36 degrees, alternating outer and inner points.
                 const float a = -kPi / 2 + i * kPi / 5;
                 const float r = i % 2 == 0 ? 40.0f : 17.0f;
                 // The centre is at 52 rather than 48 because a star reaches less far down than
                 // up: its points span about 12 to 84, which centres the drawing on the square.
                 pts.push_back({48 + std::cos(a) * r, 52 + std::sin(a) * r});
             }
             return P::Grow(P::Polygon(pts), 1);
         }},
    };
}

}  // namespace

const std::vector<std::string>& DefaultSprites::IconNames() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The names are in table order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, shape] : Icons()) out.push_back(name);
        return out;
    }();
    return names;
}

void DefaultSprites::Register(ResourceRegistry& resources) {
    const std::string folder = UIStyle::kSpriteFolder;
    // Takes a function rather than a finished sprite, so registering paints nothing. The name
    // passed here must match the one the widgets load.
    auto add = [&](const std::string& name, std::function<std::shared_ptr<Sprite>()> make) {
        resources.RegisterFactory<Sprite>(folder + "/" + name, std::move(make));
    };
    add(UIStyle::kPanelSprite, [] { return Panel(UIStyle::kPanelSprite, UIStyle::kPanel); });
    add(UIStyle::kPanelLightSprite, [] { return Panel(UIStyle::kPanelLightSprite, UIStyle::kPanelLight); });
    add(UIStyle::kRoundedSprite, [] { return Rounded(); });
    add(UIStyle::kButtonNormal, [] { return Button(UIStyle::kButtonNormal, UIStyle::kAccent, false); });
    add(UIStyle::kButtonHighlighted,
        [] { return Button(UIStyle::kButtonHighlighted, Lighten(UIStyle::kAccent, 0.2f), false); });
    add(UIStyle::kButtonPressed, [] { return Button(UIStyle::kButtonPressed, UIStyle::kAccentDark, true); });
    add(UIStyle::kButtonDisabled, [] { return Button(UIStyle::kButtonDisabled, UIStyle::kDisabled, false); });
    add(UIStyle::kToggleBox, [] { return ToggleBox(); });
    add(UIStyle::kCheckmark, [] { return Check(UIStyle::kCheckmark, UIStyle::kAccentDark, 0.8f); });
    add(UIStyle::kSliderTrack,
        [] { return Pill(UIStyle::kSliderTrack, Color::FromBytes(15, 21, 32), Color::FromBytes(30, 38, 54), true); });
    add(UIStyle::kSliderFill,
        [] { return Pill(UIStyle::kSliderFill, Lighten(UIStyle::kAccent, 0.2f), UIStyle::kAccentDark, false); });
    add(UIStyle::kSliderHandle, [] { return Handle(); });
    add(UIStyle::kInputField, [] { return Field(); });
    add(UIStyle::kCircle, [] { return Circle(UIStyle::kCircle); });

    for (auto& [name, shape] : Icons()) {
        std::string path = UIStyle::kIconFolder;
        path += '/';
        path += name;
        // Copies the name and the shape, because the table is a temporary that is gone after the
        // loop while the factory runs later.
        resources.RegisterFactory<Sprite>(std::move(path), [name = name, shape = shape] {
            P p(static_cast<int>(kIcon), static_cast<int>(kIcon));
            p.Fill(shape(), Color::White());
            return Sprite::FromTexture(p.ToTexture(name));
        });
    }
}

}  // namespace Engine::UI
