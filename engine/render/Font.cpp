/*
 * Rasterises characters with FreeType on demand and packs their bitmaps in rows into one atlas
 * texture shared by all sizes. GetGlyph looks in the cache first, and on a miss sets the face's
 * size, renders, copies the coverage and remembers the result. The single FreeType face holds one
 * size at a time, so the metric calls go through SetSize as well. When the atlas has no room left,
 * it is wiped together with the cache and the generation goes up, which makes texture coordinates
 * fetched earlier stale.
 */
#include "engine/render/Font.h"

#include "engine/text/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int kAtlasSize = 1024;  // (px)
constexpr int kMaxPixelSize = 256;

// Size in the upper 32 bits, code point in the lower: 'A' (65) at size 16 gives 16 * 2^32 + 65.
std::uint64_t Key(char32_t c, int size) { return (static_cast<std::uint64_t>(size) << 32) | c; }

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        // The face goes before the library that owns it. The null checks cover a Load that stopped
        // halfway.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Result<std::shared_ptr<Font>> Font::Load(const std::filesystem::path& path) {
    // The constructor is private, so make_shared could not reach it. On the error returns below,
    // dropping this pointer releases whatever FreeType objects exist by then.
    std::shared_ptr<Font> font(new Font());
    font->face_ = std::make_unique<Face>();
    if (FT_Init_FreeType(&font->face_->library) != 0) return Error{"FreeType start-up failed"};
    if (FT_New_Face(font->face_->library, path.c_str(), 0, &font->face_->face) != 0) {
        return Error{"cannot read font " + path.string()};
    }
    FT_Select_Charmap(font->face_->face, FT_ENCODING_UNICODE);
    font->family_ = font->face_->face->family_name ? font->face_->face->family_name : path.stem().string();
    // Transparent but white, so bilinear filtering at a glyph's edge blends only alpha and does
    // not darken the colour.
    font->atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, Rgba8{255, 255, 255, 0});
    font->atlas_->SetName("Font atlas " + font->family_);
    font->atlas_->wrap = TextureWrap::Clamp;
    font->atlas_->filter = TextureFilter::Bilinear;
    return font;
}

Font::~Font() = default;

bool Font::SetSize(int pixelSize) {
    // currentSize_ starts at 0 and callers clamp to at least 1, so the first call does reach
    // FreeType.
    if (pixelSize == currentSize_) return true;
    if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    currentSize_ = pixelSize;
    return true;
}

void Font::ResetAtlas() {
    atlas_->MutableImage().Fill({255, 255, 255, 0});
    atlas_->Apply();
    glyphs_.clear();
    penX_ = 1;
    penY_ = 1;
    rowHeight_ = 0;
    ++generation_;
}

// The reference points into the cache and survives later insertions, but not an atlas reset, which
// any later miss can cause. Copy the glyph if it must outlast further calls.
const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::uint64_t key = Key(codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph glyph;
    if (!SetSize(pixelSize) || FT_Load_Char(face_->face, codepoint, FT_LOAD_RENDER) != 0) {
        // Failures are cached as an empty glyph too, so they are not tried again until the atlas
        // is reset.
        return glyphs_[key] = glyph;
    }
    const FT_GlyphSlot slot = face_->face->glyph;
    const FT_Bitmap& bmp = slot->bitmap;
    const int w = static_cast<int>(bmp.width), h = static_cast<int>(bmp.rows);
    glyph.width = static_cast<float>(w);
    glyph.height = static_cast<float>(h);
    glyph.bearingX = static_cast<float>(slot->bitmap_left);
    glyph.bearingY = static_cast<float>(slot->bitmap_top);
    // FreeType gives advances in 1/64 px: 640 means 10 px.
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    // A character without a bitmap, such as a space, takes no atlas room but keeps its advance.
    if (w > 0 && h > 0) {
        // One pixel stays free between neighbours so filtering does not pick up the next glyph. At
        // penX_ 1000 a 30 px wide glyph needs 1031 > 1024 and starts a new row.
        if (penX_ + w + 1 > kAtlasSize) {
            penX_ = 1;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        if (penY_ + h + 1 > kAtlasSize) {
            ResetAtlas();  // full: start over; callers see the new generation
            SetSize(pixelSize);
            FT_Load_Char(face_->face, codepoint, FT_LOAD_RENDER);
        }
        Image& image = atlas_->MutableImage();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::uint8_t coverage = bmp.buffer[y * bmp.pitch + x];
                image.SetPixel(penX_ + x, penY_ + y, {255, 255, 255, coverage});
            }
        }
        // Image rows run from the top; texture coordinates from the bottom.
        const float size = static_cast<float>(kAtlasSize);
        // For a 10 px high glyph at penY_ 1, v runs from 1 - 11/1024 at the bottom to 1 - 1/1024
        // at the top.
        glyph.uvMin = {static_cast<float>(penX_) / size, 1.0f - static_cast<float>(penY_ + h) / size};
        glyph.uvMax = {static_cast<float>(penX_ + w) / size, 1.0f - static_cast<float>(penY_) / size};
        penX_ += w + 1;
        rowHeight_ = std::max(rowHeight_, h);
        atlas_->Apply();
    }
    return glyphs_[key] = glyph;
}

float Font::Ascender(int pixelSize) {
    SetSize(std::clamp(pixelSize, 1, kMaxPixelSize));
    return static_cast<float>(face_->face->size->metrics.ascender) / 64.0f;
}

float Font::Descender(int pixelSize) {
    SetSize(std::clamp(pixelSize, 1, kMaxPixelSize));
    return static_cast<float>(face_->face->size->metrics.descender) / 64.0f;
}

float Font::LineHeight(int pixelSize) {
    SetSize(std::clamp(pixelSize, 1, kMaxPixelSize));
    return static_cast<float>(face_->face->size->metrics.height) / 64.0f;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!FT_HAS_KERNING(face_->face)) return 0.0f;
    SetSize(std::clamp(pixelSize, 1, kMaxPixelSize));
    FT_Vector k{};
    // FreeType wants glyph indices here, not code points, and answers in 1/64 px: -64 moves the
    // right glyph 1 px closer.
    FT_Get_Kerning(face_->face, FT_Get_Char_Index(face_->face, left), FT_Get_Char_Index(face_->face, right),
                   FT_KERNING_DEFAULT, &k);
    return static_cast<float>(k.x) / 64.0f;
}

// Sums advances and the kerning between neighbours: advances 10 and 10 with kerning -1 give 19.
// Measuring also renders glyphs not yet cached, so it can fill and reset the atlas.
float Font::MeasureWidth(std::string_view utf8, int pixelSize) {
    float width = 0.0f;
    char32_t previous = 0;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (previous) width += Kerning(previous, c, pixelSize);
        width += GetGlyph(c, pixelSize).advance;
        previous = c;
    }
    return width;
}

std::u32string Font::DecodeUtf8(std::string_view s) { return Utf8::Decode(s); }

}  // namespace Engine
