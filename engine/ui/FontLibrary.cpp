/*
 * Opens font files through FreeType and hands out line metrics and glyphs, rasterising each glyph
 * into the shared atlas when it is first asked for. Face turns a family and style into an integer
 * id, which Metrics and Glyph take together with a pixel size; id -1 selects made-up proportions
 * instead. Results are cached per face, size and codepoint, and cached glyphs hold only as long as
 * the atlas generation they were placed in.
 */
#include "engine/ui/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::UI {
namespace {

constexpr int kMaxPixelSize = 512;

// Face sits from bit 48, size in bits 32 to 47 and the codepoint below: face 1, size 32, 'A' gives
// 0x0001002000000041. The face must not be negative, since its sign bits would overwrite the size.
std::uint64_t GlyphKey(int face, int size, char32_t cp) {
    return (static_cast<std::uint64_t>(face) << 48) | (static_cast<std::uint64_t>(size) << 32) | cp;
}

}  // namespace

// A face id is an index into both faces and faceSize, so the two grow together. metrics does not
// depend on the atlas and survives its resets; glyphs does not.
struct FontLibrary::Impl {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    std::vector<int> faceSize;          // pixel size last set on each face
    std::map<std::string, int> byPath;  // opened (or failed: -1) files
    std::unordered_map<std::uint64_t, GlyphInfo> glyphs;
    std::unordered_map<std::uint64_t, LineMetrics> metrics;
    std::uint64_t cacheGeneration = 0;

    // Failures are remembered as -1 too, so a missing file is tried and logged once. An empty path
    // fails without a warning.
    int Open(const std::filesystem::path& path) {
        const std::string key = path.string();
        if (auto it = byPath.find(key); it != byPath.end()) return it->second;
        int id = -1;
        FT_Face face = nullptr;
        if (library && !key.empty() && FT_New_Face(library, key.c_str(), 0, &face) == 0) {
            id = static_cast<int>(faces.size());
            faces.push_back(face);
            faceSize.push_back(0);
        } else if (!key.empty()) {
            Log::Warning("font file not found: " + key);
        }
        byPath.emplace(key, id);
        return id;
    }

    // The size is state of the shared FT_Face, so it has to be set before metrics are read or a
    // glyph is loaded.
    void SetSize(int face, int size) {
        if (faceSize[face] == size) return;
        FT_Set_Pixel_Sizes(faces[face], 0, static_cast<FT_UInt>(size));
        faceSize[face] = size;
    }
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        impl_->library = nullptr;
        Log::Error("FreeType could not start; labels measure without glyphs");
    }
}

FontLibrary::~FontLibrary() {
    // Faces go first: FT_Done_FreeType frees the library's remaining faces, and their handles
    // would then be invalid.
    for (FT_Face face : impl_->faces) FT_Done_Face(face);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

int FontLibrary::Face(const Font& font, bool bold, bool italic) {
    const std::filesystem::path* wanted = &font.regular;
    if (bold && italic && !font.boldItalic.empty()) wanted = &font.boldItalic;
    else if (bold && !font.bold.empty()) wanted = &font.bold;
    else if (italic && !font.italic.empty()) wanted = &font.italic;
    int id = impl_->Open(*wanted);
    // The choice above skips styles without a path; these steps handle files that do not open.
    // Bold italic falls back to bold, then regular.
    if (id < 0 && bold && italic && !font.bold.empty()) id = impl_->Open(font.bold);
    if (id < 0 && wanted != &font.regular) id = impl_->Open(font.regular);
    return id;
}

LineMetrics FontLibrary::Metrics(int face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (face < 0) {
        const float s = static_cast<float>(pixelSize);
        // At 20 px this gives 18 above the baseline, 5 below and 23 between lines.
        return {s * 0.9f, s * 0.25f, s * 1.15f};
    }
    const std::uint64_t key = GlyphKey(face, pixelSize, 0);
    if (auto it = impl_->metrics.find(key); it != impl_->metrics.end()) return it->second;
    impl_->SetSize(face, pixelSize);
    const FT_Size_Metrics& m = impl_->faces[face]->size->metrics;
    // FreeType counts in 1/64 px, so 1216 means 19 px. Its descender is normally negative and is
    // flipped to match LineMetrics.
    LineMetrics out{static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
                    static_cast<float>(m.height) / 64.0f};
    impl_->metrics.emplace(key, out);
    return out;
}

GlyphInfo FontLibrary::Glyph(int face, int pixelSize, char32_t codepoint) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (face < 0) {
        GlyphInfo g;
        g.advance = codepoint == U' ' ? pixelSize * 0.3f : pixelSize * 0.55f;
        return g;
    }
    // After an atlas reset the cached areas point at wiped pixels, so they are dropped before the
    // lookup.
    if (impl_->cacheGeneration != atlas_.Generation()) {
        impl_->glyphs.clear();
        impl_->cacheGeneration = atlas_.Generation();
    }
    const std::uint64_t key = GlyphKey(face, pixelSize, codepoint);
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;

    impl_->SetSize(face, pixelSize);
    FT_Face ftFace = impl_->faces[face];
    GlyphInfo g;
    if (FT_Load_Char(ftFace, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        // The slot is overwritten by the face's next load, so everything needed is copied out now.
        const FT_GlyphSlot slot = ftFace->glyph;
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        g.bearingX = static_cast<float>(slot->bitmap_left);
        g.bearingY = static_cast<float>(slot->bitmap_top);
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        if (g.width > 0 && g.height > 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::optional<Rect> area = atlas_.Allocate(g.width, g.height);
            if (!area) {
                // Full: start over; labels built earlier this frame are built again.
                atlas_.Reset();
                impl_->glyphs.clear();
                // Without this the next call would see a new generation and throw away the glyph
                // about to be cached.
                impl_->cacheGeneration = atlas_.Generation();
                area = atlas_.Allocate(g.width, g.height);
            }
            if (area) {
                atlas_.Write(*area, slot->bitmap.buffer, slot->bitmap.pitch);
                g.atlasArea = *area;
            } else {
                // Even an empty atlas is too small for this bitmap. The advance is kept, so the
                // glyph takes its space but has no picture.
                g.width = g.height = 0;
            }
        } else {
            g.width = g.height = 0;
        }
    }
    impl_->glyphs.emplace(key, g);
    return g;
}

}  // namespace Engine::UI
