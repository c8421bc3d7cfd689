#include "engine/ui/Text.h"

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

const TextLayout& Text::Layout() const {
    UISystem& ui = UISystem::Current();
    const Vector2 extents = rectTransform().GetRect().Size();
    CacheKey key;
    key.text = text_;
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
    key.atlasGeneration = ui.Fonts().Atlas().Generation();
    key.color = color;
    if (cacheKey_ && *cacheKey_ == key) return cache_;

    float scale = 1.0f;
    if (resizeTextForBestFit && fontSize > 0) {
        // The largest whole size in [min, max] whose text fits the rectangle.
        int lo = static_cast<int>(std::ceil(resizeTextMinSize));
        int hi = static_cast<int>(std::floor(resizeTextMaxSize));
        int best = lo;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const TextLayout trial = Generate(key.wrap, extents, key.ppu, static_cast<float>(mid) / fontSize);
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

float Text::PreferredWidth() const {
    return Generate(false, rectTransform().GetRect().Size(), CanvasScale(), 1.0f).width;
}

float Text::PreferredHeight() const {
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    return Generate(wrap, rectTransform().GetRect().Size(), CanvasScale(), 1.0f).height;
}

void Text::Populate(QuadBuilder& builder) {
    const TextLayout& layout = Layout();
    const Rect r = rectTransform().GetRect();
    if (clipToRect) builder.ClipToLocal(r);
    const Color tinted = tint;
    for (const TextLayout::Glyph& g : layout.glyphs) {
        const Rect box{r.x + g.box.x - horizontalScroll, r.YMax() - g.box.y - g.box.height, g.box.width, g.box.height};
        builder.AddRect(box, g.uv, MultiplyColor(g.color, tinted), layout.atlas);
    }
}

}  // namespace Engine::UI
