#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace Engine::UI {

namespace {

// White with no coverage everywhere: glyph quads take their colour from the vertex colour, shape
// from alpha. Whole pixels at a time, so the loop vectorises: a byte at a time this cost more than
// the rest of the UI's start.
void Blank(Texture& texture) {
    constexpr std::uint8_t kBlank[4] = {255, 255, 255, 0};
    std::uint8_t* pixel = texture.pixels.data();
    const std::size_t count = texture.pixels.size() / 4;
    for (std::size_t i = 0; i < count; ++i) std::memcpy(pixel + 4 * i, kBlank, 4);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int size) : texture_(std::make_shared<Texture>("GlyphAtlas", size, size)) { Blank(*texture_); }

std::optional<Rect> GlyphAtlas::Allocate(int w, int h) {
    const int size = texture_->width;
    if (w + 2 * kPadding > size || h + 2 * kPadding > size) return std::nullopt;
    if (cursorX_ + w + kPadding > size) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
        cursorX_ = kPadding;
    }
    if (shelfY_ + h + kPadding > size) return std::nullopt;
    const Rect area{static_cast<float>(cursorX_), static_cast<float>(shelfY_), static_cast<float>(w),
                    static_cast<float>(h)};
    cursorX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return area;
}

void GlyphAtlas::Write(const Rect& area, const std::uint8_t* coverage, int pitch) {
    const int x0 = static_cast<int>(area.x);
    const int y0 = static_cast<int>(area.y);
    for (int y = 0; y < static_cast<int>(area.height); ++y) {
        for (int x = 0; x < static_cast<int>(area.width); ++x) {
            texture_->Pixel(x0 + x, y0 + y)[3] = coverage[y * pitch + x];
        }
    }
    ++texture_->version;
}

void GlyphAtlas::Reset() {
    Blank(*texture_);
    shelfY_ = kPadding;
    shelfHeight_ = 0;
    cursorX_ = kPadding;
    ++generation_;
    ++texture_->version;
}

}  // namespace Engine::UI
