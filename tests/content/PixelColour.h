// A pixel's colour as hue, saturation and value, for pixel checks that must hold under any light:
// "is this red" survives shading where an exact RGB comparison would not.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"

namespace Zorvik::Content::Testing {

struct Hsv {
    float hue = 0, saturation = 0, value = 0;  // degrees, 0..1, 0..1
};

inline Hsv ToHsv(Engine::Rgba8 p) {
    const float r = p.r / 255.0f, g = p.g / 255.0f, b = p.b / 255.0f;
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
    Hsv h;
    h.value = hi;
    h.saturation = hi > 0 ? (hi - lo) / hi : 0;
    if (hi == lo) return h;
    if (hi == r) h.hue = 60.0f * std::fmod((g - b) / (hi - lo), 6.0f);
    else if (hi == g) h.hue = 60.0f * ((b - r) / (hi - lo) + 2.0f);
    else h.hue = 60.0f * ((r - g) / (hi - lo) + 4.0f);
    if (h.hue < 0) h.hue += 360.0f;
    return h;
}

}  // namespace Zorvik::Content::Testing
