/*
 * Turns shapes in a graphic's own space into screen quads at the end of the draw list. Rectangles
 * and camera views both go through the general Add, which applies opacity, maps the corners and
 * drops what cannot be seen. The clip affects only quads added after it was narrowed, so
 * ClipToLocal has to come before the content it should cut.
 */
#include "engine/ui/QuadBuilder.h"

#include <algorithm>

namespace Engine::UI {

void QuadBuilder::Add(const std::array<Vector2, 4>& local, const std::array<Vector2, 4>& uvs, Color color,
                      const Texture* texture) {
    color.a *= alpha_;
    if (color.a <= 0.0f) return;
    DrawQuad q;
    for (int i = 0; i < 4; ++i) q.positions[i] = toScreen_.Apply(local[i]);
    q.uvs = uvs;
    q.color = color;
    q.texture = texture;
    // The test uses the quad's bounding box, so a rotated quad may be kept although only its box
    // meets the clip.
    if (clip_) {
        Vector2 lo = q.positions[0], hi = q.positions[0];
        for (const Vector2& p : q.positions) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        const Rect bounds = Rect::MinMax(lo, hi);
        const Rect overlap = Rect::Intersect(bounds, *clip_);
        if (overlap.width <= 0.0f || overlap.height <= 0.0f) return;
        // Wholly inside: no clipping work for the backend.
        if (!(overlap == bounds)) {
            q.clipped = true;
            q.clip = *clip_;
        }
    }
    out_.quads.push_back(q);
}

void QuadBuilder::AddRect(const Rect& local, const Rect& uv, Color color, const Texture* texture) {
    const std::array<Vector2, 4> corners = {Vector2{local.x, local.y}, Vector2{local.x, local.YMax()},
                                            Vector2{local.XMax(), local.YMax()}, Vector2{local.XMax(), local.y}};
    // Corners run from the bottom left while v grows downwards, so the bottom corners take the
    // larger v.
    const std::array<Vector2, 4> uvs = {Vector2{uv.x, uv.YMax()}, Vector2{uv.x, uv.y}, Vector2{uv.XMax(), uv.y},
                                        Vector2{uv.XMax(), uv.YMax()}};
    Add(corners, uvs, color, texture);
}

void QuadBuilder::AddCamera(const Rect& local, const Engine::Camera& camera, Color background) {
    // Add may drop the quad; comparing the count keeps the camera from landing on an earlier
    // graphic's quad.
    const std::size_t before = out_.quads.size();
    AddRect(local, Rect{0, 0, 1, 1}, background, nullptr);
    if (out_.quads.size() > before) out_.quads.back().camera = &camera;
}

void QuadBuilder::ClipToLocal(const Rect& local) {
    const Vector2 c[4] = {toScreen_.Apply(local.Min()), toScreen_.Apply({local.x, local.YMax()}),
                          toScreen_.Apply(local.Max()), toScreen_.Apply({local.XMax(), local.y})};
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Rect r = Rect::MinMax(lo, hi);
    // Clips only ever shrink. Masks that do not meet leave a zero-sized clip, and Add then drops
    // every quad.
    clip_ = clip_ ? Rect::Intersect(*clip_, r) : r;
}

}  // namespace Engine::UI
