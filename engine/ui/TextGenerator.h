// Lays styled runs out in a rectangle: line breaks, word wrapping, alignment, vertical
// truncation; gives glyph quads (atlas areas), line boxes, caret positions and the text's extent.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {

class FontLibrary;
struct Texture;

struct TextSettings {
    std::shared_ptr<const Font> font;
    float fontSize = 14.0f;        // canvas units, for runs without a size
    float sizeScale = 1.0f;        // applied to every size (best fit)
    Color color = Color::White();  // runs without a colour
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            // break lines wider than the rectangle
    bool truncate = false;       // drop lines below the rectangle
    float lineSpacing = 1.0f;    // factor on each line's height
    Vector2 extents;             // rectangle size (canvas units)
    float pixelsPerUnit = 1.0f;  // screen px per canvas unit (glyph raster size)
};

// Coordinates are canvas units from the rectangle's top-left corner, y growing downwards.
struct TextLayout {
    struct Glyph {
        Rect box;  // x, y = top-left corner
        Rect uv;   // atlas area in 0..1 (top-left origin)
        Color color;
    };
    struct Line {
        float x = 0.0f;  // left edge of the line's first character
        float top = 0.0f;
        float height = 0.0f;
        float width = 0.0f;     // without trailing spaces
        std::size_t begin = 0;  // first character index
        std::size_t end = 0;    // one past the last character shown on the line
    };
    struct Caret {
        float x = 0.0f;
        std::size_t line = 0;
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    std::vector<Caret> carets;       // one per character index, and one past the last
    std::size_t characterCount = 0;  // code points shown (tags removed)
    float width = 0.0f;              // widest line
    float height = 0.0f;             // lines' heights together
    const Texture* atlas = nullptr;
    std::uint64_t atlasGeneration = 0;
};

class TextGenerator {
public:
    static TextLayout Generate(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextSettings& settings);
};

}  // namespace Engine::UI
