// A TrueType font through FreeType with a glyph atlas filled on first use (white, coverage in
// alpha); used by 3D text and by the UI's labels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Result.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

class Font {
public:
    struct Glyph {
        Vector2 uvMin{};  // atlas corners (bottom-left, top-right)
        Vector2 uvMax{};
        float width = 0;  // bitmap size (px)
        float height = 0;
        float bearingX = 0;  // from the pen to the bitmap's left edge (px)
        float bearingY = 0;  // from the baseline up to the bitmap's top edge (px)
        float advance = 0;   // pen movement to the next glyph (px)
    };

    static Result<std::shared_ptr<Font>> Load(const std::filesystem::path& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& FamilyName() const { return family_; }
    // The glyph of a character at a pixel size (an empty box for characters the font lacks).
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    float Ascender(int pixelSize);    // above the baseline (px)
    float Descender(int pixelSize);   // below the baseline, negative (px)
    float LineHeight(int pixelSize);  // baseline to baseline (px)
    float Kerning(char32_t left, char32_t right, int pixelSize);
    // Width of one line of UTF-8 text (px).
    float MeasureWidth(std::string_view utf8, int pixelSize);

    const std::shared_ptr<Texture>& Atlas() const { return atlas_; }
    // Grows when the atlas was full and started over: glyphs fetched before are stale.
    std::uint64_t Generation() const { return generation_; }

    // Code points of UTF-8 text; malformed bytes become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view utf8);

private:
    struct Face;
    Font() = default;
    bool SetSize(int pixelSize);
    void ResetAtlas();

    std::unique_ptr<Face> face_;
    std::string family_;
    std::shared_ptr<Texture> atlas_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;  // (size << 32 | code point)
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;          // shelf packing in the atlas (px)
    int currentSize_ = 0;
    std::uint64_t generation_ = 1;
};

}  // namespace Engine
