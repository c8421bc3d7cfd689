/*
 * Lays out a label, keeps the layout and preferred sizes, and turns the glyphs into quads. Layout
 * serves drawing and may search for a best-fit size, while Measure gives preferred sizes at the
 * plain font size. Both compare a key of their inputs first and call Generate only when it
 * differs. The keys read the public fields on each call, so setting a field needs no notification.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

std::shared_ptr<const Font> Text::ResolvedFont() const { return font ? font : UISystem::Current().DefaultFont(); }

TextLayout Text::Generate(bool wrap, Vector2 extents, float ppu, float scale) const {
    UISystem& ui = UISystem::Current();
    TextSettings s;
    s.font = ResolvedFont();
    s.fontSize = fontSize;
    s.sizeScale = scale;
    s.color = color;
    s.alignment = alignment;
    s.wrap = wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.lineSpacing = lineSpacing;
    s.extents = extents;
    s.pixelsPerUnit = ppu;
    return TextGenerator::Generate(ui.Fonts(), RichText::Parse(text_, richText), s);
}

// The reference points to cache_, so a later call that lays the text out again overwrites what the
// caller holds.
const TextLayout& Text::Layout() const {
    UISystem& ui = UISystem::Current();
    const Vector2 extents = rectTransform().GetRect().Size();
    CacheKey key;
    key.textVersion = textVersion_;
    key.font = ResolvedFont().get();
    key.fontSize = fontSize;
    key.lineSpacing = lineSpacing;
    key.minSize = resizeTextMinSize;
    key.maxSize = resizeTextMaxSize;
    key.ppu = CanvasScale();
    key.extents = extents;
    key.alignment = static_cast<int>(alignment);
    key.rich = richText;
    key.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    key.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    key.bestFit = resizeTextForBestFit;
    // Glyph uvs point into the atlas, so a layout from another generation cannot be reused.
    key.atlasGeneration = ui.Fonts().Atlas().Generation();
    key.color = color;
    if (cacheKey_ && *cacheKey_ == key) return cache_;

    float scale = 1.0f;
    if (resizeTextForBestFit && fontSize > 0) {
        // The largest whole size in [min, max] whose text fits the rectangle.
        int lo = static_cast<int>(std::ceil(resizeTextMinSize));
        int hi = static_cast<int>(std::floor(resizeTextMaxSize));
        // Stays the result if no size in the range fits.
        int best = lo;
        while (lo <= hi) {
            // Halves the range each time: from 10 to 40 the first try is 25, then 26 to 40 if it
            // fits, else 10 to 24. This relies on smaller sizes fitting whenever a larger one
            // does.
            const int mid = (lo + hi) / 2;
            const TextLayout trial = Generate(key.wrap, extents, key.ppu, static_cast<float>(mid) / fontSize);
            // Wrapped lines are already broken at the width, so only the height decides; 0.01
            // absorbs rounding.
            const bool fits = trial.height <= extents.y + 0.01f && (key.wrap || trial.width <= extents.x + 0.01f);
            if (fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        scale = static_cast<float>(best) / fontSize;
    }
    cache_ = Generate(key.wrap, extents, key.ppu, scale);
    usedSize_ = fontSize * scale;
    // Rasterising may have refilled the atlas: key by the generation the glyphs belong to.
    key.atlasGeneration = cache_.atlasGeneration;
    cacheKey_ = key;
    return cache_;
}

const Text::Measured& Text::Measure(bool wrap) const {
    const Vector2 extents = rectTransform().GetRect().Size();
    // Holds no atlas generation, since only sizes are kept here and no glyph areas.
    MeasureKey key;
    key.textVersion = textVersion_;
    key.font = ResolvedFont().get();
    key.fontSize = fontSize;
    key.lineSpacing = lineSpacing;
    key.ppu = CanvasScale();
    key.width = wrap ? extents.x : 0.0f;  // an unwrapped line does not depend on the width
    key.rich = richText;
    key.wrap = wrap;
    key.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    key.height = key.truncate ? extents.y : 0.0f;  // truncation cuts at the height
    // Wrapped and unwrapped results have separate slots, so asking for width and height in turn
    // does not discard either.
    Measured& m = measured_[wrap ? 1 : 0];
    if (m.valid && m.key == key) return m;
    const TextLayout layout = Generate(wrap, extents, key.ppu, 1.0f);
    m = {key, layout.width, layout.height, true};
    return m;
}

Rect Text::DrawnRect() const {
    const Rect r = rectTransform().GetRect();
    const TextLayout& layout = Layout();
    // The excess goes on both sides because alignment decides where it falls: a text 130 wide in a
    // rectangle 100 wide gives dx = 30 and a result 160 wide, enough for left, centre or right.
    const float dx = std::max(0.0f, layout.width - r.width) + horizontalScroll;
    const float dy = std::max(0.0f, layout.height - r.height);
    return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

bool Text::HashDrawInputs(LayoutHash& hash) const {
    Graphic::HashDrawInputs(hash);
    HashLayoutInputs(hash);
    // These change the drawing but not the preferred size, which Measure takes without best fit,
    // so HashLayoutInputs leaves them out.
    hash.Add(static_cast<int>(alignment)).Add(resizeTextForBestFit).Add(resizeTextMinSize).Add(resizeTextMaxSize);
    hash.Add(horizontalScroll).Add(clipToRect);
    return true;
}

void Text::HashLayoutInputs(LayoutHash& hash) const {
    hash.Add(textVersion_).Add(font.get()).Add(fontSize).Add(lineSpacing).Add(richText);
    hash.Add(static_cast<int>(horizontalOverflow)).Add(static_cast<int>(verticalOverflow));
}

float Text::PreferredWidth() const { return Measure(false).width; }

float Text::PreferredHeight() const { return Measure(horizontalOverflow == HorizontalWrapMode::Wrap).height; }

void Text::Populate(QuadBuilder& builder) {
    const TextLayout& layout = Layout();
    const Rect r = rectTransform().GetRect();
    if (clipToRect) builder.ClipToLocal(r);
    const Color tinted = tint;
    for (const TextLayout::Glyph& g : layout.glyphs) {
        // Layout y grows down from the top edge and the canvas y grows up, so the box is flipped:
        // with the top at 100, a glyph at y 10 and 20 high starts at 70.
        const Rect box{r.x + g.box.x - horizontalScroll, r.YMax() - g.box.y - g.box.height, g.box.width, g.box.height};
        builder.AddRect(box, g.uv, MultiplyColor(g.color, tinted), layout.atlas);
    }
}

}  // namespace Engine::UI
