// Screen-space drawing for the UI and other overlays: textured, coloured quads in pixels (origin
// bottom-left), in the order added, each clipped to the rectangle current when it was added.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // (px), x/y the bottom-left corner
    ScreenRect Intersect(const ScreenRect& o) const;
};

struct Vertex2D {
    Vector2 position;  // (px)
    Vector2 uv;
    Color color;
};

class DrawList2D {
public:
    // One run of triangles sharing a texture and a clip rectangle.
    struct Command {
        std::shared_ptr<Texture> texture;  // none: plain colour
        std::optional<ScreenRect> clip;    // none: the whole screen
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    // Corners in order bottom-left, top-left, top-right, bottom-right; uv likewise.
    void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uv)[4], Color color,
                 std::shared_ptr<Texture> texture = nullptr);
    void AddRect(const ScreenRect& rect, Color color, std::shared_ptr<Texture> texture = nullptr,
                 Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
    // Triangles of own vertices (a rounded panel, a filled circle).
    void AddTriangles(const std::vector<Vertex2D>& vertices, const std::vector<std::uint32_t>& indices,
                      std::shared_ptr<Texture> texture = nullptr);

    void PushClip(const ScreenRect& rect);  // intersected with the current clip
    void PopClip();

    const std::vector<Vertex2D>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Command>& Commands() const { return commands_; }
    bool Empty() const { return indices_.empty(); }
    void Clear();

private:
    Command& CurrentCommand(const std::shared_ptr<Texture>& texture);

    std::vector<Vertex2D> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Command> commands_;
    std::vector<ScreenRect> clips_;
};

}  // namespace Engine
