// Collects the quads of one graphic into the frame's draw list: maps the graphic's own space to
// the screen, applies the subtree's opacity and the clip rectangle of the masks above it.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Color.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class QuadBuilder {
public:
    QuadBuilder(DrawList& out, Affine2D toScreen, float alpha, std::optional<Rect> clip, float pixelsPerUnit)
        : out_(out), toScreen_(toScreen), alpha_(alpha), clip_(clip), pixelsPerUnit_(pixelsPerUnit) {}

    // Screen px per canvas unit of the graphic (for crisp glyphs).
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const Affine2D& ToScreen() const { return toScreen_; }

    // Corners in the graphic's space (bottom-left, top-left, top-right, bottom-right).
    void Add(const std::array<Vector2, 4>& local, const std::array<Vector2, 4>& uvs, Color color,
             const Texture* texture);
    // uv: the texture area, x/y its top-left corner (v grows downwards), in 0..1.
    void AddRect(const Rect& local, const Rect& uv, Color color, const Texture* texture);
    // A 3D view of the camera over a rectangle of the graphic's space (see DrawQuad::camera).
    void AddCamera(const Rect& local, const Engine::Camera& camera, Color background);
    // Narrows the clip to a rectangle of the graphic's own space (its screen bounds).
    void ClipToLocal(const Rect& local);

private:
    DrawList& out_;
    Affine2D toScreen_;
    float alpha_;               // opacity of the canvas groups above (0..1)
    std::optional<Rect> clip_;  // screen px
    float pixelsPerUnit_;
};

}  // namespace Engine::UI
