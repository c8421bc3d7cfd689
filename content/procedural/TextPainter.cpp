/*
 * Stamps glyphs from a font's atlas into an image and finds a text size for a given width. Both
 * methods rely on the font's own width measure, so a size from FitSize suits DrawCentred.
 */
#include "content/procedural/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace Zorvik::Content {

float TextPainter::DrawCentred(Engine::Image& image, Engine::Font& font, std::string_view text, float centreX,
                               float baselineY, int pixelSize, Engine::Color color) {
    const float width = font.MeasureWidth(text, pixelSize);
    float pen = centreX - width * 0.5f;
    const Engine::Image& atlas = font.Atlas()->GetImage();
    char32_t previous = 0;
    for (char32_t c : Engine::Font::DecodeUtf8(text)) {
        // The first character has no predecessor and so gets no kerning.
        if (previous) pen += font.Kerning(previous, c, pixelSize);
        const Engine::Font::Glyph& g = font.GetGlyph(c, pixelSize);
        // Atlas rows from the top: the glyph's top row sits at (1 - uvMax.y) of the height.
        const int ax = static_cast<int>(std::lround(g.uvMin.x * atlas.Width()));
        // Texture v runs upwards but image rows run downwards, hence the flip.
        const int ay = static_cast<int>(std::lround((1.0f - g.uvMax.y) * atlas.Height()));
        const int x0 = static_cast<int>(std::lround(pen + g.bearingX));
        const int y0 = static_cast<int>(std::lround(baselineY - g.bearingY));
        for (int y = 0; y < static_cast<int>(g.height); ++y) {
            for (int x = 0; x < static_cast<int>(g.width); ++x) {
                const float coverage = atlas.GetPixel(ax + x, ay + y).a / 255.0f;
                if (coverage <= 0.0f) continue;
                // Coverage scales the colour's own alpha, so glyph edges stay smooth in
                // translucent text too.
                image.BlendPixel(x0 + x, y0 + y, color.WithAlpha(color.a * coverage));
            }
        }
        pen += g.advance;
        previous = c;
    }
    return width;
}

// Shrinks by a tenth, rounded down: 20, 18, 16, 14. It stops at 4 even if the text is still too
// wide.
int TextPainter::FitSize(Engine::Font& font, std::string_view text, float width, int maxSize) {
    int size = std::max(4, maxSize);
    while (size > 4 && font.MeasureWidth(text, size) > width) size = static_cast<int>(size * 0.9f);
    return size;
}

}  // namespace Zorvik::Content
