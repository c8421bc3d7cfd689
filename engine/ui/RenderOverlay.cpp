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
        const DrawList& list = ui_.BuildDrawList();
        Fill(list, ui_.DrawListVersion(), out);
    });
}

RenderOverlay::~RenderOverlay() = default;

const std::shared_ptr<Engine::Texture>& RenderOverlay::TextureFor(const Texture& texture) {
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

void RenderOverlay::Convert(const DrawList& list) {
    converted_.Clear();
    used_.clear();
    const std::shared_ptr<Engine::Texture>& white = render_.WhiteTexture();
    // Quads come in runs of one texture (a label's glyphs): looked up once a run.
    const Texture* last = nullptr;
    const std::shared_ptr<Engine::Texture>* lastCopy = &white;
    for (const DrawQuad& q : list.quads) {
        // Wholly clear quads (an invisible hit target over the screen) would blend to what lies
        // under them: left out, saving software GL their pixels.
        if (!q.camera && q.color.a <= 0.0f) continue;
        if (q.clipped) converted_.PushClip({q.clip.x, q.clip.y, q.clip.width, q.clip.height});
        if (q.camera) {
            Vector2 lo = q.positions[0], hi = q.positions[0];
            for (const Vector2& p : q.positions) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            converted_.AddCamera(*q.camera, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
            if (q.clipped) converted_.PopClip();
            continue;
        }
        if (q.texture != last) {
            last = q.texture;
            lastCopy = q.texture ? &TextureFor(*q.texture) : &white;
            if (q.texture && std::find(used_.begin(), used_.end(), q.texture) == used_.end())
                used_.push_back(q.texture);
        }
        const Vector2 corners[4] = {q.positions[0], q.positions[1], q.positions[2], q.positions[3]};
        // The render module's texture coordinates start at the picture's bottom row.
        const Vector2 uv[4] = {{q.uvs[0].x, 1 - q.uvs[0].y},
                               {q.uvs[1].x, 1 - q.uvs[1].y},
                               {q.uvs[2].x, 1 - q.uvs[2].y},
                               {q.uvs[3].x, 1 - q.uvs[3].y}};
        converted_.AddQuad(corners, uv, q.color, *lastCopy);
        if (q.clipped) converted_.PopClip();
    }
}

void RenderOverlay::Fill(const DrawList& list, std::uint64_t version, DrawList2D& out) {
    ++frame_;
    if (convertedVersion_ == version) {
        // The same quads: only pictures whose pixels changed meanwhile (a glyph atlas that another
        // label grew) are copied again, into the render textures the kept list already names.
        for (const Texture* texture : used_) TextureFor(*texture);
    } else {
        Convert(list);
        convertedVersion_ = version;
    }
    out.Append(converted_);
    std::erase_if(copies_, [&](const auto& entry) { return frame_ - entry.second.lastFrame > kKeepFrames; });
}

}  // namespace Engine::UI
