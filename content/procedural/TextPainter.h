// Writes text into pictures (signs, banners, the plate) with the font's glyphs.
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"

namespace Zorvik::Content {

class TextPainter {
public:
    // Draws one line centred on (centreX, baselineY) (px, rows from the top), blending colour
    // over the picture. Returns the width drawn (px).
    static float DrawCentred(Engine::Image& image, Engine::Font& font, std::string_view text, float centreX,
                             float baselineY, int pixelSize, Engine::Color color);
    // The largest pixel size (up to maxSize) at which text fits in width (px).
    static int FitSize(Engine::Font& font, std::string_view text, float width, int maxSize);
};

}  // namespace Zorvik::Content
