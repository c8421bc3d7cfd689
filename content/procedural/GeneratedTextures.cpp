/*
 * Paints textures pixel by pixel and keeps each finished one for the life of the process. Entry
 * functions such as Asphalt and Banner build a key and pass a painting function to Kept, which
 * runs it under a lock when the key is new and otherwise returns the stored texture. The Paint
 * functions fill an Image from formulas, many with Hash or TiledNoise for grain and blotches, and
 * hand it to Make for a texture. Stored textures are shared, so a caller that changes one changes
 * it for all.
 */
#include "content/procedural/GeneratedTextures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "content/procedural/Palette.h"
#include "content/procedural/TextPainter.h"

namespace Zorvik::Content {
namespace {

using Engine::Color;
using Engine::Image;
using Engine::Rgba8;

// Mixes the coordinates and seed into a repeatable value from 0 to 1, both ends included. The
// casts come before the multiplications because unsigned overflow wraps, while signed overflow is
// undefined. Only 24 bits are kept, as many as a float holds exactly.
float Hash(int x, int y, unsigned seed) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

std::shared_ptr<Engine::Texture> Make(Image image, const char* name, bool mipmapped = true) {
    auto t = Engine::Texture::Create(std::move(image), name);
    t->filter = mipmapped ? Engine::TextureFilter::Trilinear : Engine::TextureFilter::Bilinear;
    return t;
}

// Eases t from 0 to 1 with zero slope at both ends, so neighbouring noise cells meet without a
// crease; 0.25 gives 0.156. Arguments must already lie in 0 to 1.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

// Blends the hashes of the four lattice points around (x, y), first along x and then along y. The
// result repeats every period units, so a texture tiles when its width spans whole periods, as in
// fx * 4 with period 4. period must be at least 1.
float GeneratedTextures::TiledNoise(float x, float y, int period, unsigned seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    // C++ remainders keep the sign of the dividend, so the second step lifts negatives: with
    // period 4, -1 becomes 3. At x = 3.5 the right neighbour 4 wraps to 0, which joins the right
    // edge to the left.
    const auto wrap = [&](int v) { return ((v % period) + period) % period; };
    const float a = Hash(wrap(x0), wrap(y0), seed), b = Hash(wrap(x0 + 1), wrap(y0), seed);
    const float c = Hash(wrap(x0), wrap(y0 + 1), seed), d = Hash(wrap(x0 + 1), wrap(y0 + 1), seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

std::shared_ptr<Engine::Texture> GeneratedTextures::PaintAsphalt() {
    constexpr int kSize = 256;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float fx = static_cast<float>(x) / kSize, fy = static_cast<float>(y) / kSize;
            const float blotch = TiledNoise(fx * 4, fy * 4, 4, 7) * 0.6f + TiledNoise(fx * 16, fy * 16, 16, 9) * 0.4f;
            const float grain = Hash(x, y, 3);
            float k = 0.86f + (blotch - 0.5f) * 0.16f + (grain - 0.5f) * 0.18f;
            // Reuses grain, so about 1.5% of the pixels, those with the strongest grain, are
            // raised; the sum can reach 1.28 and is cut to 1.2 below.
            if (grain > 0.985f) k += 0.25f;  // light pebbles
            image.SetColor(x, y, Scale(Color(1, 1, 1), std::clamp(k, 0.0f, 1.2f)));
        }
    }
    // No anisotropic filtering: with software GL it costs most of the frame.
    return Make(std::move(image), "Asphalt");
}

std::shared_ptr<Engine::Texture> GeneratedTextures::PaintGrass() {
    constexpr int kSize = 128;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float fx = static_cast<float>(x) / kSize, fy = static_cast<float>(y) / kSize;
            const float patch = TiledNoise(fx * 6, fy * 6, 6, 21);
            const float blade = Hash(x, y, 5);
            // k runs from 0.7 to 1.2. The same patch value also shifts the green channel by up to
            // 5%, so brighter patches are greener as well.
            const float k = 0.8f + patch * 0.3f + (blade - 0.5f) * 0.2f;
            image.SetColor(x, y, {k * 0.95f, k * (1.0f + (patch - 0.5f) * 0.1f), k * 0.85f});
        }
    }
    return Make(std::move(image), "Grass");
}

std::shared_ptr<Engine::Texture> GeneratedTextures::PaintConcrete() {
    constexpr int kSize = 128;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float fx = static_cast<float>(x) / kSize, fy = static_cast<float>(y) / kSize;
            float k = 0.9f + (TiledNoise(fx * 8, fy * 8, 8, 33) - 0.5f) * 0.12f + (Hash(x, y, 11) - 0.5f) * 0.08f;
            // Darkens rows 0, 1, 64 and 65; as 128 is twice 64, the spacing holds when the texture
            // repeats.
            if (y % 64 < 2) k *= 0.75f;  // panel joints
            image.SetColor(x, y, {k, k, k * 0.98f});
        }
    }
    return Make(std::move(image), "Concrete");
}

std::shared_ptr<Engine::Texture> GeneratedTextures::PaintBarrierStripes() {
    constexpr int kSize = 128;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // x + y is constant along a diagonal, so the stripes slant. A red and white pair takes
            // 64 pixels, which divides 128, so stripes continue across tile edges.
            const bool red = ((x + y) / 32) % 2 == 0;
            const float n = 0.94f + (Hash(x, y, 17) - 0.5f) * 0.08f;
            image.SetColor(x, y, Scale(red ? Palette::kBarrierRed : Palette::kReflectiveWhite, n));
        }
    }
    return Make(std::move(image), "Barrier stripes");
}

std::shared_ptr<Engine::Texture> GeneratedTextures::PaintChecker(int cells) {
    // An even count keeps the colours alternating when the texture repeats; with 3, cells of one
    // colour meet at the edge.
    cells = std::max(2, cells);
    const int size = cells * 16;
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            image.SetPixel(x, y, dark ? Rgba8{25, 25, 28, 255} : Rgba8{240, 240, 236, 255});
        }
    }
    auto t = Make(std::move(image), "Checker");
    t->filter = Engine::TextureFilter::Bilinear;
    return t;
}

std::shared_ptr<Engine::Texture> GeneratedTextures::PaintSkidMark() {
    constexpr int kWidth = 64, kHeight = 32;
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // The half pixel puts the sample at the row's centre, so both edges match: rows 0 and 31
        // both give 0.969.
        const float across = std::fabs((static_cast<float>(y) + 0.5f) / kHeight * 2.0f - 1.0f);  // 0 middle, 1 edges
        for (int x = 0; x < kWidth; ++x) {
            const bool groove = (x / 4 + y / 8) % 2 == 0 && across < 0.8f;
            // Opacity is unfaded up to 0.55 from the middle and falls to 0 at the edge. At 0.775,
            // halfway through the fade, a pixel outside the grooves has 0.5 * 0.78 = 0.39 before
            // the noise.
            float a = (1.0f - Smooth(std::clamp((across - 0.55f) / 0.45f, 0.0f, 1.0f))) * (groove ? 0.55f : 0.78f);
            a *= 0.85f + Hash(x, y, 41) * 0.15f;
            image.SetColor(x, y, {0.05f, 0.05f, 0.05f, a});
        }
    }
    return Make(std::move(image), "Skid mark");
}

// Patterns 1 to 4 select a design; any other number leaves the image transparent and gets the name
// T_Decals4. Pixels with no paint keep the white, zero-alpha fill.
std::shared_ptr<Engine::Texture> GeneratedTextures::PaintDecal(int pattern) {
    constexpr int kWidth = 256, kHeight = 256;  // u along the car's length
    Image image(kWidth, kHeight, {255, 255, 255, 0});
    const Color white{0.97f, 0.97f, 0.97f, 1.0f};
    const Color black{0.05f, 0.05f, 0.06f, 1.0f};
    const Color red{0.85f, 0.08f, 0.08f, 1.0f};
    // Rows from the top: the upper half (side view) is rows 0..127, the lower half (top view)
    // rows 128..255. In each, v runs across.
    for (int y = 0; y < kHeight; ++y) {
        const bool side = y < kHeight / 2;
        // Both halves run from 1 at their top row down to 1/128 at their bottom row, so rows 0 and
        // 128 both give 1.
        const float v = side ? 1.0f - static_cast<float>(y) / (kHeight / 2.0f)
                             : 1.0f - static_cast<float>(y - kHeight / 2) / (kHeight / 2.0f);  // 0..1 across
        for (int x = 0; x < kWidth; ++x) {
            const float u = static_cast<float>(x) / kWidth;  // 0 rear .. 1 front
            Color c = Color::Clear();
            switch (pattern) {
                case 1:  // twin racing stripes over the top, a thin line along the sides
                    if (!side && (std::fabs(v - 0.4f) < 0.05f || std::fabs(v - 0.6f) < 0.05f)) c = white;
                    if (side && std::fabs(v - 0.55f) < 0.025f) c = white;
                    break;
                case 2:  // one broad stripe edged with pinstripes; a bold band along the sides
                    if (!side && std::fabs(v - 0.5f) < 0.09f) c = black;
                    // Marks two lines at a distance of 0.12 from the centre, outside the black
                    // stripe that ends at 0.09.
                    if (!side && std::fabs(std::fabs(v - 0.5f) - 0.12f) < 0.012f) c = red;
                    if (side && v > 0.25f && v < 0.4f) c = black;
                    break;
                case 3: {  // chequered band across the bonnet, chequers along the sills
                    const bool cell = (static_cast<int>(u * 40) + static_cast<int>(v * 10)) % 2 == 0;
                    if (!side && u > 0.68f && u < 0.82f) c = cell ? black : white;
                    if (side && v > 0.18f && v < 0.3f)
                        c = (static_cast<int>(u * 48) + static_cast<int>(v * 24)) % 2 == 0 ? black : white;
                    break;
                }
                case 4: {  // arrow chevrons down the middle, a swept flash on the sides
                    // The phase repeats eight times along the car. Moving away from the centre
                    // adds to it, so the marks lie further back there, by 0.075 in u at a distance
                    // of 0.2, and the points face the front.
                    const float chevron = std::fmod(u * 8.0f + std::fabs(v - 0.5f) * 3.0f, 1.0f);
                    if (!side && std::fabs(v - 0.5f) < 0.2f && chevron < 0.35f) c = red;
                    const float edge = 0.25f + u * 0.45f;
                    if (side && v > edge - 0.06f && v < edge && u > 0.1f && u < 0.9f) c = red;
                    break;
                }
                default:
                    break;
            }
            if (c.a > 0.0f) image.SetColor(x, y, c);
        }
    }
    auto t = Make(std::move(image), pattern == 1   ? "T_Decals1"
                                    : pattern == 2 ? "T_Decals2"
                                    : pattern == 3 ? "T_Decals3"
                                                   : "T_Decals4");
    t->wrap = Engine::TextureWrap::Clamp;
    return t;
}

std::shared_ptr<Engine::Texture> GeneratedTextures::PaintBanner(std::string_view text, Color background,
                                                                Engine::Font* font) {
    constexpr int kWidth = 512, kHeight = 128;
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float shade = 1.0f - 0.25f * std::fabs(static_cast<float>(y) / kHeight - 0.5f);
            Color c = Scale(background, shade);
            if (y < 8 || y >= kHeight - 8)
                c = ((x / 16) % 2 == 0) ? Color(0.1f, 0.1f, 0.1f) : Color(0.95f, 0.95f, 0.95f);
            image.SetColor(x, y, c);
        }
    }
    if (font) {
        const int size = TextPainter::FitSize(*font, text, kWidth * 0.85f, 84);
        // The shadow goes first, 3 pixels right and down, so the white text covers it. The y value
        // lies 0.36 of the text size below the middle: size 50 gives 64 + 18 = 82.
        TextPainter::DrawCentred(image, *font, text, kWidth * 0.5f + 3, kHeight * 0.5f + size * 0.36f + 3, size,
                                 Color(0, 0, 0, 0.45f));
        TextPainter::DrawCentred(image, *font, text, kWidth * 0.5f, kHeight * 0.5f + size * 0.36f, size,
                                 Color::White());
    }
    auto t = Make(std::move(image), "Banner");
    t->wrap = Engine::TextureWrap::Clamp;
    return t;
}

std::shared_ptr<Engine::Texture> GeneratedTextures::PaintWelcomeSign(std::string_view city, Color accent,
                                                                     Engine::Font* font) {
    constexpr int kWidth = 512, kHeight = 256;
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float t = static_cast<float>(y) / kHeight;
            Color c = Color::Lerp(Scale(accent, 1.1f), Scale(accent, 0.7f), t);
            if (x < 10 || x >= kWidth - 10 || y < 10 || y >= kHeight - 10) c = Color(0.96f, 0.96f, 0.94f);
            // A soft sunburst behind the name.
            const float dx = static_cast<float>(x - kWidth / 2), dy = static_cast<float>(y - kHeight) * 1.0f;
            // The rays spread from the middle of the bottom edge. dy is always negative, so the
            // scaled angle lies between about -12 and 0; adding 20 keeps it positive, because fmod
            // keeps the sign of its first argument. The range 8 to 20 holds six bright and six
            // plain rays.
            const float ray = std::fmod(std::atan2(dy, dx) * 12.0f / 3.14159f + 20.0f, 2.0f);
            if (ray < 1.0f && y > 20 && y < kHeight - 10) c = Color::Lerp(c, Color::White(), 0.08f);
            image.SetColor(x, y, c);
        }
    }
    if (font) {
        const std::string title = "SELAMAT DATANG DI";
        const int small = TextPainter::FitSize(*font, title, kWidth * 0.8f, 34);
        TextPainter::DrawCentred(image, *font, title, kWidth * 0.5f, 74, small, Color(1, 1, 1, 0.95f));
        std::string name(city);
        // toupper needs a value in the unsigned char range, so a char that may be negative is
        // converted first. It works byte by byte on a copy, as city is only a view.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        const int big = TextPainter::FitSize(*font, name, kWidth * 0.86f, 92);
        TextPainter::DrawCentred(image, *font, name, kWidth * 0.5f + 4, 175 + 4, big, Color(0, 0, 0, 0.35f));
        TextPainter::DrawCentred(image, *font, name, kWidth * 0.5f, 175, big, Color::White());
    }
    auto t = Make(std::move(image), "Welcome sign");
    t->wrap = Engine::TextureWrap::Clamp;
    return t;
}

std::shared_ptr<Engine::Texture> GeneratedTextures::PaintPlateBlank() {
    constexpr int kWidth = 128, kHeight = 32;
    Image image(kWidth, kHeight, {18, 18, 20, 255});
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (x < 2 || x >= kWidth - 2 || y < 2 || y >= kHeight - 2) image.SetPixel(x, y, {235, 235, 235, 255});
        }
    }
    auto t = Make(std::move(image), "Plate");
    t->wrap = Engine::TextureWrap::Clamp;
    return t;
}

// Painted once per process and shared by every runtime: textures are not changed once made, and
// painting them anew made up much of each scene load.
std::shared_ptr<Engine::Texture> GeneratedTextures::Kept(
    std::string key, const std::function<std::shared_ptr<Engine::Texture>()>& paint) {
    // One map serves all kinds of texture, so each key starts with the kind. The lock is not
    // recursive and is held while painting: paint must not call Kept or a function that uses it.
    // If paint throws, the slot stays null and the next request tries again.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Engine::Texture>, std::less<>> painted;
    const std::lock_guard lock(mutex);
    auto& texture = painted[std::move(key)];
    if (!texture) texture = paint();
    return texture;
}

std::shared_ptr<Engine::Texture> GeneratedTextures::Asphalt() {
    return Kept("Asphalt", [] { return PaintAsphalt(); });
}
std::shared_ptr<Engine::Texture> GeneratedTextures::Grass() {
    return Kept("Grass", [] { return PaintGrass(); });
}
std::shared_ptr<Engine::Texture> GeneratedTextures::Concrete() {
    return Kept("Concrete", [] { return PaintConcrete(); });
}
std::shared_ptr<Engine::Texture> GeneratedTextures::BarrierStripes() {
    return Kept("BarrierStripes", [] { return PaintBarrierStripes(); });
}
std::shared_ptr<Engine::Texture> GeneratedTextures::Checker(int cells) {
    return Kept("Checker " + std::to_string(cells), [cells] { return PaintChecker(cells); });
}
std::shared_ptr<Engine::Texture> GeneratedTextures::SkidMark() {
    return Kept("SkidMark", [] { return PaintSkidMark(); });
}
std::shared_ptr<Engine::Texture> GeneratedTextures::Decal(int pattern) {
    return Kept("Decal " + std::to_string(pattern), [pattern] { return PaintDecal(pattern); });
}
std::shared_ptr<Engine::Texture> GeneratedTextures::PlateBlank() {
    return Kept("PlateBlank", [] { return PaintPlateBlank(); });
}

namespace {

// Signs are kept by their words and colours; the font is always the sign font, so only whether
// there is one changes the picture.
std::string ColourKey(Engine::Color c) {
    // to_string writes six decimals, so 0.1 becomes 0.100000 and colours that differ by less may
    // share a texture.
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

}  // namespace

std::shared_ptr<Engine::Texture> GeneratedTextures::Banner(std::string_view text, Engine::Color background,
                                                           Engine::Font* font) {
    // The plain suffix keeps a sign painted without a font from being returned once a font exists.
    const std::string key = "Banner " + std::string(text) + " " + ColourKey(background) + (font ? "" : " plain");
    // Capturing by reference works because Kept calls the function, if at all, before it returns.
    return Kept(key, [&] { return PaintBanner(text, background, font); });
}
std::shared_ptr<Engine::Texture> GeneratedTextures::WelcomeSign(std::string_view city, Engine::Color accent,
                                                                Engine::Font* font) {
    // The city is keyed as given, although the sign shows capitals, so spellings that differ only
    // in case are kept apart.
    const std::string key = "WelcomeSign " + std::string(city) + " " + ColourKey(accent) + (font ? "" : " plain");
    return Kept(key, [&] { return PaintWelcomeSign(city, accent, font); });
}

}  // namespace Zorvik::Content
