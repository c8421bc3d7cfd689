/*
 * Turns a sprite, or a plain colour when there is none, into quads and reports the sizes layout
 * needs. Populate takes the rectangle from DrawingRect and then adds a single quad, a grid of up
 * to nine cells that keeps the borders' proportions, or a partial fill. Rectangles here have y
 * running upwards while texture v runs downwards, so each path flips the vertical mapping. The two
 * hash methods must cover whatever the sizes and quads are computed from; a setting left out would
 * leave old results in use after it changes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

// The sprite's texture area in 0..1 (top-left origin).
Rect SpriteUv(const Sprite& s) {
    // A missing or zero-sized texture divides by 1 instead of 0. On a texture 256 wide, a sprite
    // at x 64 and 32 wide maps to u 0.25 with width 0.125.
    const float w = s.texture && s.texture->width > 0 ? static_cast<float>(s.texture->width) : 1.0f;
    const float h = s.texture && s.texture->height > 0 ? static_cast<float>(s.texture->height) : 1.0f;
    return {s.rect.x / w, s.rect.y / h, s.rect.width / w, s.rect.height / h};
}

}  // namespace

void Image::HashLayoutInputs(LayoutHash& hash) const {
    // The preferred size is the sprite's (a sliced one's borders give the minimum).
    const Sprite* s = sprite.get();
    hash.Add(s).Add(static_cast<int>(type)).Add(pixelsPerUnitMultiplier);
    if (s) {
        hash.Add(s->rect.width).Add(s->rect.height).Add(s->pixelsPerUnit);
        hash.Add(s->border.left).Add(s->border.right).Add(s->border.top).Add(s->border.bottom);
    }
}

bool Image::HashDrawInputs(LayoutHash& hash) const {
    Graphic::HashDrawInputs(hash);
    hash.Add(static_cast<int>(type)).Add(preserveAspect).Add(fillCenter).Add(pixelsPerUnitMultiplier);
    hash.Add(static_cast<int>(fillMethod)).Add(fillOrigin).Add(fillAmount).Add(fillClockwise);
    if (const Sprite* s = Shown()) {
        hash.Add(s).Add(s->rect.x).Add(s->rect.y).Add(s->rect.width).Add(s->rect.height).Add(s->pixelsPerUnit);
        hash.Add(s->border.left).Add(s->border.right).Add(s->border.top).Add(s->border.bottom);
        // The version makes new pixels in the same texture object count as a change, which its
        // address alone would not show.
        if (const Texture* t = s->texture.get()) hash.Add(t).Add(t->version);
    } else {
        // Hashes an explicit null so that having no sprite is an input of its own.
        hash.Add(static_cast<const void*>(nullptr));
    }
    return true;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rt = rectTransform();
    // Brings the anchors together first, so that the size delta is the full size and not an
    // addition to a stretched one.
    rt.SetAnchorMax(rt.AnchorMin());
    rt.SetSizeDelta(sprite->NativeSize());
}

// Without a sprite the answer is 0, which is a real size to layout, unlike the -1 that means no
// opinion.
float Image::PreferredWidth() const { return sprite ? sprite->NativeSize().x : 0.0f; }
float Image::PreferredHeight() const { return sprite ? sprite->NativeSize().y : 0.0f; }

float Image::MinWidth() const {
    if (type != Type::Sliced || !sprite) return 0.0f;
    // Borders of 10 and 10 pixels at 200 pixels per unit and multiplier 1 need 20 * 100 / 200 = 10
    // canvas units. PopulateSliced scales the borders by the same formula.
    return (sprite->border.left + sprite->border.right) * 100.0f / sprite->pixelsPerUnit / pixelsPerUnitMultiplier;
}

float Image::MinHeight() const {
    if (type != Type::Sliced || !sprite) return 0.0f;
    return (sprite->border.bottom + sprite->border.top) * 100.0f / sprite->pixelsPerUnit / pixelsPerUnitMultiplier;
}

Rect Image::DrawingRect() const {
    Rect r = rectTransform().GetRect();
    const Sprite* shown = Shown();
    // Sliced images always fill the rectangle, and the height checks keep both ratios below from
    // dividing by zero.
    if (!preserveAspect || !shown || type == Type::Sliced || shown->rect.height <= 0 || r.height <= 0) return r;
    const float spriteRatio = shown->rect.width / shown->rect.height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform().Pivot();
    // Shrinks the side that is too long and shares out the slack by the pivot: a square sprite in
    // 200 by 100 at pivot 0.5 becomes 100 wide, moved right by 50.
    if (rectRatio > spriteRatio) {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::Populate(QuadBuilder& builder) {
    const Color c = DrawColor();
    const Rect r = DrawingRect();
    // Besides skipping invisible images, this protects the divisions by width and height in
    // PopulateFilled.
    if (r.width <= 0 || r.height <= 0) return;
    const Sprite* shown = Shown();
    // A sliced image without borders has nothing to slice and falls through to the single quad.
    // PopulateSliced dereferences the sprite, so the null check has to stay here.
    if (type == Type::Sliced && shown && shown->border.Any()) {
        PopulateSliced(builder, r, c);
    } else if (type == Type::Filled) {
        PopulateFilled(builder, r, c);
    } else {
        builder.AddRect(r, shown ? SpriteUv(*shown) : Rect{0, 0, 1, 1}, c, shown ? shown->texture.get() : nullptr);
    }
}

void Image::PopulateSliced(QuadBuilder& builder, const Rect& r, Color c) const {
    const Sprite& s = *Shown();
    const Rect uv = SpriteUv(s);
    // Canvas units per border pixel; a multiplier of zero or less counts as 1.
    const float unit = 100.0f / s.pixelsPerUnit / (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
    float l = s.border.left * unit, rr = s.border.right * unit, b = s.border.bottom * unit, t = s.border.top * unit;
    // Borders larger than the rectangle shrink together so the corners still meet.
    if (l + rr > r.width && l + rr > 0) {
        // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, leaving no middle
        // column.
        const float k = r.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.height && b + t > 0) {
        const float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.XMax() - rr, r.XMax()};
    const float ys[4] = {r.y, r.y + b, r.YMax() - t, r.YMax()};
    const float tw = s.texture ? static_cast<float>(s.texture->width) : 1.0f;
    const float th = s.texture ? static_cast<float>(s.texture->height) : 1.0f;
    // Uses the borders in texture pixels, not the scaled ones, so a shrunken corner still shows
    // its whole artwork.
    const float us[4] = {uv.x, uv.x + s.border.left / tw, uv.XMax() - s.border.right / tw, uv.XMax()};
    // v runs downwards: the bottom row of the rectangle maps to the sprite's bottom.
    const float vs[4] = {uv.YMax(), uv.YMax() - s.border.bottom / th, uv.y + s.border.top / th, uv.y};
    for (int yi = 0; yi < 3; ++yi) {
        for (int xi = 0; xi < 3; ++xi) {
            if (xi == 1 && yi == 1 && !fillCenter) continue;
            const Rect cell = Rect::MinMax({xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]});
            // A border of zero, or a middle squeezed out by the borders, gives an empty cell that
            // needs no quad.
            if (cell.width <= 0 || cell.height <= 0) continue;
            // v falls as yi rises, so the upper grid line supplies the minimum.
            const Rect cellUv = Rect::MinMax({us[xi], vs[yi + 1]}, {us[xi + 1], vs[yi]});
            builder.AddRect(cell, cellUv, c, s.texture.get());
        }
    }
}

void Image::PopulateFilled(QuadBuilder& builder, const Rect& r, Color c) const {
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0.0f) return;
    const Sprite* shown = Shown();
    const Rect uv = shown ? SpriteUv(*shown) : Rect{0, 0, 1, 1};
    const Texture* tex = shown ? shown->texture.get() : nullptr;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect part = r;
        Rect partUv = uv;
        if (fillMethod == FillMethod::Horizontal) {
            // Rectangle and texture area are cut by the same fraction, so the sprite is revealed,
            // not squeezed: 0.25 of a 200 wide image shows its first 50 units, or its last 50 with
            // origin 1.
            part.width = r.width * amount;
            partUv.width = uv.width * amount;
            if (fillOrigin == 1) {
                part.x = r.XMax() - part.width;
                partUv.x = uv.XMax() - partUv.width;
            }
        } else {
            part.height = r.height * amount;
            partUv.height = uv.height * amount;
            if (fillOrigin == 1) {
                part.y = r.YMax() - part.height;  // from the top: the sprite's top rows
            } else {
                partUv.y = uv.YMax() - partUv.height;  // from the bottom: the sprite's bottom rows
            }
        }
        builder.AddRect(part, partUv, c, tex);
        return;
    }
    // Radial: a fan of thin wedges around the centre, each a triangle (last corner repeated).
    constexpr int kSegments = 64;
    // Origin 0 starts at the bottom (-90 degrees) and each step adds a quarter turn: 1 right, 2
    // top, 3 left.
    const float start =
        static_cast<float>(fillOrigin) * 0.5f * std::numbers::pi_v<float> - 0.5f * std::numbers::pi_v<float>;
    // With y upwards, growing angles turn anticlockwise, so clockwise needs the minus.
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const Vector2 centre = r.Center();
    const float total = amount * 2.0f * std::numbers::pi_v<float>;
    // The wedge count follows the amount, so no wedge spans more than 1/64 turn: 0.3 gives
    // ceil(19.2) = 20 wedges of 5.4 degrees.
    const int count = std::max(1, static_cast<int>(std::ceil(kSegments * amount)));
    auto edgePoint = [&](float angle) {
        // Where the ray from the centre leaves the rectangle.
        const float dx = std::cos(angle), dy = std::sin(angle);
        // A ray almost parallel to an axis never meets the sides across it; the huge distance lets
        // the other one win the min. In 200 by 100, angle 0 gives 100.
        const float sx = std::fabs(dx) > 1e-6f ? (r.width * 0.5f) / std::fabs(dx) : 1e30f;
        const float sy = std::fabs(dy) > 1e-6f ? (r.height * 0.5f) / std::fabs(dy) : 1e30f;
        const float t = std::min(sx, sy);
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    auto uvOf = [&](Vector2 p) {
        return Vector2{uv.x + (p.x - r.x) / r.width * uv.width, uv.YMax() - (p.y - r.y) / r.height * uv.height};
    };
    for (int i = 0; i < count; ++i) {
        const float a0 = start + direction * total * static_cast<float>(i) / count;
        // Uses the same expression as the next wedge's a0, so neighbours share an exact edge and
        // no gap shows.
        const float a1 = start + direction * total * static_cast<float>(i + 1) / count;
        const Vector2 p0 = edgePoint(a0), p1 = edgePoint(a1);
        // Keep the corner between the two rays when a wedge spans one.
        const Vector2 mid = edgePoint((a0 + a1) * 0.5f);
        // The edge points swap with the direction, so the corners run anticlockwise either way.
        const std::array<Vector2, 4> pts =
            fillClockwise ? std::array<Vector2, 4>{centre, p1, mid, p0} : std::array<Vector2, 4>{centre, p0, mid, p1};
        builder.Add(pts, {uvOf(pts[0]), uvOf(pts[1]), uvOf(pts[2]), uvOf(pts[3])}, c, tex);
    }
}

}  // namespace Engine::UI
