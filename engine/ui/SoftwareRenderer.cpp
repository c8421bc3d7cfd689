/*
 * Rasterises a draw list on the CPU. Draw fills a float buffer with the clear colour, blends each
 * quad over it in list order as two triangles, and only then rounds to bytes, so stacked
 * translucent quads do not add up rounding errors. Screen y grows upwards while the frame's first
 * row is the top one, so both writing and reading pixels flip the row. PixelAt and SavePng work on
 * the result of the last Draw.
 */
#include "engine/ui/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Engine::UI {
namespace {

struct Sample {
    float r, g, b, a;
};

// Coordinates past the border repeat the edge texel. The texture must be at least one texel wide
// and high, which SampleTexture checks first.
Sample Fetch(const Texture& t, int x, int y) {
    x = std::clamp(x, 0, t.width - 1);
    y = std::clamp(y, 0, t.height - 1);
    const std::uint8_t* p = t.Pixel(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Sample SampleTexture(const Texture* t, Vector2 uv) {
    // Without a usable texture the sample is opaque white, so the quad's own colour comes through
    // unchanged.
    if (!t || t->width <= 0 || t->height <= 0) return {1, 1, 1, 1};
    // Texel centres lie at half positions, hence the 0.5. With width 4 and uv.x 0.5, fx is 1.5:
    // texels 1 and 2 are mixed half and half.
    const float fx = uv.x * t->width - 0.5f;
    const float fy = uv.y * t->height - 0.5f;
    if (!t->smooth) return Fetch(*t, static_cast<int>(std::floor(fx + 0.5f)), static_cast<int>(std::floor(fy + 0.5f)));
    // Floor, not a plain cast: at uv 0 fx is -0.5, and a cast would give texel 0 with a negative
    // weight instead of -1 with 0.5.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const Sample s00 = Fetch(*t, x0, y0), s10 = Fetch(*t, x0 + 1, y0);
    const Sample s01 = Fetch(*t, x0, y0 + 1), s11 = Fetch(*t, x0 + 1, y0 + 1);
    // Weighted by alpha so transparent neighbours do not darken edges.
    Sample out{0, 0, 0, 0};
    const float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    const Sample* s[4] = {&s00, &s10, &s01, &s11};
    for (int i = 0; i < 4; ++i) {
        const float wa = w[i] * s[i]->a;
        out.r += s[i]->r * wa;
        out.g += s[i]->g * wa;
        out.b += s[i]->b * wa;
        out.a += wa;
    }
    // Undoes the alpha weighting. Opaque red beside a clear texel at equal weights sums to r 0.5
    // and a 0.5, and the division restores r to 1.
    if (out.a > 0) {
        out.r /= out.a;
        out.g /= out.a;
        out.b /= out.a;
    }
    return out;
}

// Twice the signed area of triangle a, b, p; the sign tells on which side of the line from a to b
// the point lies.
float Edge(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

void SoftwareRenderer::Draw(const DrawList& list) {
    const int w = std::max(1, static_cast<int>(std::lround(list.screenSize.x)));
    const int h = std::max(1, static_cast<int>(std::lround(list.screenSize.y)));
    if (frame_.width != w || frame_.height != h) frame_ = Texture("UI Frame", w, h);
    std::vector<float> rgb(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = clearColor_.r;
        rgb[i + 1] = clearColor_.g;
        rgb[i + 2] = clearColor_.b;
    }
    for (const DrawQuad& q : list.quads) {
        const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const auto& tri : tris) {
            const Vector2 a = q.positions[tri[0]], b = q.positions[tri[1]], c = q.positions[tri[2]];
            const float area = Edge(a, b, c);
            // A triangle with practically no area covers nothing, and its area is the divisor
            // below.
            if (std::fabs(area) < 1e-8f) continue;
            float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
            float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
            // Narrows the loops to the clip rectangle; the bounds are then rounded outwards, so
            // each pixel centre is still tested below.
            if (q.clipped) {
                x0 = std::max(x0, q.clip.x);
                x1 = std::min(x1, q.clip.XMax());
                y0 = std::max(y0, q.clip.y);
                y1 = std::min(y1, q.clip.YMax());
            }
            const int px0 = std::max(0, static_cast<int>(std::floor(x0)));
            const int px1 = std::min(w - 1, static_cast<int>(std::ceil(x1)));
            const int py0 = std::max(0, static_cast<int>(std::floor(y0)));
            const int py1 = std::min(h - 1, static_cast<int>(std::ceil(y1)));
            for (int y = py0; y <= py1; ++y) {
                for (int x = px0; x <= px1; ++x) {
                    const Vector2 p{x + 0.5f, y + 0.5f};
                    if (q.clipped && !q.clip.Contains(p)) continue;
                    // Dividing by the signed area makes the weights positive inside for either
                    // winding, so mirrored quads are drawn too. The three add up to 1 and blend
                    // the corners' uvs.
                    const float w0 = Edge(b, c, p) / area;
                    const float w1 = Edge(c, a, p) / area;
                    const float w2 = Edge(a, b, p) / area;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    const Vector2 uv = q.uvs[tri[0]] * w0 + q.uvs[tri[1]] * w1 + q.uvs[tri[2]] * w2;
                    const Sample s = SampleTexture(q.texture, uv);
                    const float alpha = s.a * q.color.a;
                    if (alpha <= 0) continue;
                    // Row 0 of the buffer is the top of the screen, so y = 0 lands in row h - 1.
                    float* d = &rgb[(static_cast<std::size_t>(h - 1 - y) * w + x) * 3];
                    d[0] = s.r * q.color.r * alpha + d[0] * (1 - alpha);
                    d[1] = s.g * q.color.g * alpha + d[1] * (1 - alpha);
                    d[2] = s.b * q.color.b * alpha + d[2] * (1 - alpha);
                }
            }
        }
    }
    // i steps through four bytes per pixel and j through three floats. Clamping comes before the
    // cast because tints above 1 would not fit a byte.
    for (std::size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
        for (int k = 0; k < 3; ++k) {
            frame_.pixels[i + k] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb[j + k], 0.0f, 1.0f) * 255.0f));
        }
        frame_.pixels[i + 3] = 255;
    }
    // Goes up with every Draw, even at the same size, so a holder of the frame can tell that its
    // pixels changed.
    ++frame_.version;
}

// Positions outside the frame give the clear colour value instead of reading past the pixels.
Color SoftwareRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= frame_.width || y >= frame_.height) return Color::Clear();
    const std::uint8_t* p = frame_.Pixel(x, frame_.height - 1 - y);
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool SoftwareRenderer::SavePng(const std::filesystem::path& path) const {
    if (frame_.width <= 0) return false;
    // The last argument is the row stride in bytes, four per pixel without padding. The writer
    // returns 0 on failure.
    return stbi_write_png(path.string().c_str(), frame_.width, frame_.height, 4, frame_.pixels.data(),
                          frame_.width * 4) != 0;
}

}  // namespace Engine::UI
