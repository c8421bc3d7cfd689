// FreeType faces and rasterised glyphs of one runtime's UI, shared by every label.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

// Metrics of one glyph at one pixel size (px; y up from the baseline).
struct GlyphInfo {
    float advance = 0.0f;   // pen movement to the next glyph
    float bearingX = 0.0f;  // left edge of the bitmap from the pen
    float bearingY = 0.0f;  // top edge of the bitmap above the baseline
    int width = 0;          // bitmap size
    int height = 0;
    Rect atlasArea;  // where the bitmap sits in the atlas (px, top-left origin)
};

// Vertical metrics of a face at one pixel size (px).
struct LineMetrics {
    float ascender = 0.0f;    // above the baseline
    float descender = 0.0f;   // below the baseline (positive)
    float lineHeight = 0.0f;  // baseline to baseline
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Face of the family in that style, -1 when no file of it can be opened (logged once).
    int Face(const Font& font, bool bold, bool italic);
    // Without a face (-1) every metric falls back to proportions of the size.
    LineMetrics Metrics(int face, int pixelSize);
    GlyphInfo Glyph(int face, int pixelSize, char32_t codepoint);

    GlyphAtlas& Atlas() { return atlas_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    GlyphAtlas atlas_;
};

}  // namespace Engine::UI
