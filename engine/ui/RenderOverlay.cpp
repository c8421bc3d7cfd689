#include "engine/ui/RenderOverlay.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

RenderOverlay::RenderOverlay(UISystem& ui, RenderModule& render) : ui_(ui), render_(render) {
    std::weak_ptr<bool> alive = alive_;
    overlayId_ = render_.AddOverlay(kOverlayOrder, [this, alive](DrawList2D& out) {
        if (alive.expired()) return;
        Fill(ui_.BuildDrawList(), out);
    });
}

RenderOverlay::~RenderOverlay() = default;

std::shared_ptr<Engine::Texture> RenderOverlay::TextureFor(const Texture& texture) {
    Copy& copy = copies_[texture.id];
    copy.lastFrame = frame_;
    if (copy.texture && copy.version == texture.version) return copy.texture;
    Image image(texture.width, texture.height);
    image.MutableBytes() = texture.pixels;
    if (!copy.texture) {
        copy.texture = Engine::Texture::Create(std::move(image), texture.name);
        copy.texture->wrap = TextureWrap::Clamp;
        copy.texture->filter = texture.smooth ? TextureFilter::Bilinear : TextureFilter::Point;
    } else {
        copy.texture->SetImage(std::move(image));
    }
    copy.version = texture.version;
    return copy.texture;
}

void RenderOverlay::Fill(const DrawList& list, DrawList2D& out) {
    ++frame_;
    for (const DrawQuad& q : list.quads) {
        if (q.clipped) out.PushClip({q.clip.x, q.clip.y, q.clip.width, q.clip.height});
        if (q.camera) {
            Vector2 lo = q.positions[0], hi = q.positions[0];
            for (const Vector2& p : q.positions) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            out.AddCamera(*q.camera, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
            if (q.clipped) out.PopClip();
            continue;
        }
        const Vector2 corners[4] = {q.positions[0], q.positions[1], q.positions[2], q.positions[3]};
        // The render module's texture coordinates start at the picture's bottom row.
        const Vector2 uv[4] = {{q.uvs[0].x, 1 - q.uvs[0].y},
                               {q.uvs[1].x, 1 - q.uvs[1].y},
                               {q.uvs[2].x, 1 - q.uvs[2].y},
                               {q.uvs[3].x, 1 - q.uvs[3].y}};
        out.AddQuad(corners, uv, q.color, q.texture ? TextureFor(*q.texture) : render_.WhiteTexture());
        if (q.clipped) out.PopClip();
    }
    std::erase_if(copies_, [&](const auto& entry) { return frame_ - entry.second.lastFrame > kKeepFrames; });
}

}  // namespace Engine::UI
