/*
 * Paints shapes into a float RGBA buffer and converts the result to an 8-bit texture at the end.
 * Fill and Erase sample a shape at pixel centres and turn its distance into coverage, which
 * smooths the edges. The shape functions return closures that own their parameters, so shapes can
 * be nested and kept. The order of painting matters, since Fill blends over what earlier calls
 * left and Erase lowers only the alpha present at that moment.
 */
#include "engine/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::UI {
namespace {

// The edge fades over one pixel: a distance of -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more
// gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

SpritePainter::SpritePainter(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

void SpritePainter::Fill(const Shape& shape, Color color) { Fill(shape, color, color); }

void SpritePainter::Fill(const Shape& shape, Color top, Color bottom) {
    for (int y = 0; y < height_; ++y) {
        // The first row takes top and the last row bottom; a one-row image takes top, which avoids
        // a division by zero.
        const Color c = Color::Lerp(top, bottom, height_ > 1 ? static_cast<float>(y) / (height_ - 1) : 0.0f);
        for (int x = 0; x < width_; ++x) {
            const float cover = Coverage(shape({x + 0.5f, y + 0.5f})) * c.a;
            if (cover <= 0.0f) continue;
            float* px = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
            const float outA = cover + px[3] * (1.0f - cover);
            if (outA <= 0.0f) continue;
            const float src[3] = {c.r, c.g, c.b};
            // Straight-alpha blending: both colours are weighted by their alpha, then divided by
            // the combined alpha. White at cover 0.5 over opaque black gives 0.5 grey with alpha
            // 1.
            for (int k = 0; k < 3; ++k) px[k] = (src[k] * cover + px[k] * px[3] * (1.0f - cover)) / outA;
            px[3] = outA;
        }
    }
}

void SpritePainter::Erase(const Shape& shape) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float cover = Coverage(shape({x + 0.5f, y + 0.5f}));
            // The colour stays under the hole, but a later Fill weights it by the alpha left here.
            rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3] *= 1.0f - cover;
        }
    }
}

std::shared_ptr<Texture> SpritePainter::ToTexture(std::string name) const {
    auto tex = std::make_shared<Texture>(std::move(name), width_, height_);
    for (std::size_t i = 0; i < rgba_.size(); ++i) {
        tex->pixels[i] = static_cast<std::uint8_t>(std::lround(std::clamp(rgba_[i], 0.0f, 1.0f) * 255.0f));
    }
    return tex;
}

SpritePainter::Shape SpritePainter::Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return Vector2::Distance(p, centre) - radius; };
}

SpritePainter::Shape SpritePainter::Ring(Vector2 centre, float radius, float halfWidth) {
    return [=](Vector2 p) { return std::fabs(Vector2::Distance(p, centre) - radius) - halfWidth; };
}

SpritePainter::Shape SpritePainter::RoundedBox(Vector2 centre, Vector2 halfSize, float radius) {
    return RotatedBox(centre, halfSize, radius, 0.0f);
}

SpritePainter::Shape SpritePainter::RotatedBox(Vector2 centre, Vector2 halfSize, float radius, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return [=](Vector2 p) {
        const Vector2 d = p - centre;
        // Turning the point by -angle instead of the box keeps the rest an axis-aligned test.
        const Vector2 local{d.x * c + d.y * s, -d.x * s + d.y * c};
        // Measures to a box shrunk by radius, then takes radius off, which rounds the corners.
        // With half size 10 and radius 2, a point 13 along x has q.x = 5, and 5 - 2 = 3 px
        // outside.
        const Vector2 q{std::fabs(local.x) - halfSize.x + radius, std::fabs(local.y) - halfSize.y + radius};
        const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

SpritePainter::Shape SpritePainter::Segment(Vector2 a, Vector2 b, float halfWidth) {
    return [=](Vector2 p) {
        const Vector2 pa = p - a, ba = b - a;
        const float len2 = Vector2::Dot(ba, ba);
        // Clamping to the ends makes them round; a zero-length segment uses h = 0 and becomes a
        // circle around a.
        const float h = len2 > 0 ? std::clamp(Vector2::Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
        return (pa - ba * h).Magnitude() - halfWidth;
    };
}

SpritePainter::Shape SpritePainter::Polygon(std::vector<Vector2> v) {
    return [v = std::move(v)](Vector2 p) {
        float d = Vector2::Dot(p - v[0], p - v[0]);
        float sign = 1.0f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const Vector2 e = v[j] - v[i];
            const Vector2 w = p - v[i];
            const float t = std::clamp(Vector2::Dot(w, e) / Vector2::Dot(e, e), 0.0f, 1.0f);
            const Vector2 b = w - e * t;
            d = std::min(d, Vector2::Dot(b, b));
            // An edge crossing p's height on one side of p flips the sign, so an odd number of
            // crossings means inside. The list needs at least one point, since v[0] is read first.
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    };
}

SpritePainter::Shape SpritePainter::Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::min(a(p), b(p)); };
}

SpritePainter::Shape SpritePainter::Subtract(Shape a, Shape b) {
    // -b is negative outside b, so the maximum is negative only inside a and outside b.
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::max(a(p), -b(p)); };
}

SpritePainter::Shape SpritePainter::Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::max(a(p), b(p)); };
}

SpritePainter::Shape SpritePainter::Grow(Shape a, float by) {
    return [a = std::move(a), by](Vector2 p) { return a(p) - by; };
}

}  // namespace Engine::UI
