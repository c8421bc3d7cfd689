// One frame of UI drawing for a backend: textured, coloured quads in draw order, each with the
// screen rectangle it is clipped to. Positions are screen px with the origin at the bottom left.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Texture.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

struct DrawQuad {
    // Corners in the order bottom-left, top-left, top-right, bottom-right (screen px). A quad may
    // be any convex four-corner shape, or a triangle with its last two corners equal.
    std::array<Vector2, 4> positions;
    // Texture coordinates of the corners (0..1, v = 0 at the texture's top row).
    std::array<Vector2, 4> uvs;
    Color color;                       // multiplies the texture (straight alpha)
    const Texture* texture = nullptr;  // null: plain colour
    bool clipped = false;              // draw only inside clip
    Rect clip;                         // screen px
    // Set: a 3D view. The camera draws into the quad's screen bounds here, between the quads
    // before and after it; the quad itself (its background colour) stands in where no 3D is drawn.
    const Engine::Camera* camera = nullptr;
};

struct DrawList {
    Vector2 screenSize;           // px
    std::vector<DrawQuad> quads;  // back to front

    void Clear() { quads.clear(); }
};

}  // namespace Engine::UI
