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

class Camera;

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
                 const std::shared_ptr<Texture>& texture = nullptr);
    void AddRect(const ScreenRect& rect, Color color, std::shared_ptr<Texture> texture = nullptr,
                 Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
    // Triangles of own vertices (a rounded panel, a filled circle).
    void AddTriangles(const std::vector<Vertex2D>& vertices, const std::vector<std::uint32_t>& indices,
                      std::shared_ptr<Texture> texture = nullptr);

    // A camera drawn at this point of the list into a screen rectangle (a 3D view inside the UI):
    // what was added before lies under its picture, what comes after over it.
    struct CameraLayer {
        const Camera* camera = nullptr;
        ScreenRect rect;               // (px), already clipped
        std::size_t firstCommand = 0;  // the commands drawn after the camera start here
    };
    // Clipped by the current clip; nothing when that leaves no area.
    void AddCamera(const Camera& camera, const ScreenRect& rect);
    const std::vector<CameraLayer>& CameraLayers() const { return cameraLayers_; }

    // Everything another list holds, after what this one holds (its clips intersected with the
    // current clip): an overlay that kept last frame's list copies it in.
    void Append(const DrawList2D& other);

    void PushClip(const ScreenRect& rect);  // intersected with the current clip
    void PopClip();

    const std::vector<Vertex2D>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Command>& Commands() const { return commands_; }
    bool Empty() const { return indices_.empty(); }
    void Clear();

private:
    Command& CurrentCommand(const std::shared_ptr<Texture>& texture);
    std::optional<ScreenRect> CurrentClip() const;

    std::vector<Vertex2D> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Command> commands_;
    std::vector<ScreenRect> clips_;
    std::vector<CameraLayer> cameraLayers_;
    bool splitNext_ = false;  // the next quad starts a command of its own (after a camera)
};

}  // namespace Engine
