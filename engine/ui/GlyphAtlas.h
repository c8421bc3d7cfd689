// The texture glyphs are rasterised into: rows of glyphs packed shelf by shelf. When it is full it
// is cleared (its generation grows) and glyphs are rasterised again as they are asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/ui/Rect.h"
#include "engine/ui/Texture.h"

namespace Engine::UI {

class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 1024);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    std::uint64_t Generation() const { return generation_; }

    // Room for a w x h bitmap (px, top-left origin); empty when the atlas is full.
    std::optional<Rect> Allocate(int w, int h);
    // Writes 8-bit coverage into an allocated area (white with that alpha).
    void Write(const Rect& area, const std::uint8_t* coverage, int pitch);
    void Reset();

private:
    static constexpr int kPadding = 1;  // px between glyphs against bleeding when filtered

    std::shared_ptr<Texture> texture_;
    int shelfY_ = kPadding;   // top of the current shelf (px)
    int shelfHeight_ = 0;     // tallest glyph on the current shelf (px)
    int cursorX_ = kPadding;  // next free column on the current shelf (px)
    std::uint64_t generation_ = 1;
};

}  // namespace Engine::UI
