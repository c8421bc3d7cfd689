// Draws the UI through the render module, over the 3D scene: each frame the UI's draw list
// becomes the module's screen overlay. UI textures get a render texture each, copied again
// whenever their version changes and dropped a while after they stop being drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/DrawList2D.h"

namespace Engine {
class RenderModule;
class Texture;
}  // namespace Engine

namespace Engine::UI {

class UISystem;
struct DrawList;
struct Texture;

class RenderOverlay {
public:
    static constexpr int kOverlayOrder = 100;          // among the render module's overlays
    static constexpr std::uint64_t kKeepFrames = 300;  // unused textures kept this many frames

    RenderOverlay(UISystem& ui, RenderModule& render);
    ~RenderOverlay();
    RenderOverlay(const RenderOverlay&) = delete;
    RenderOverlay& operator=(const RenderOverlay&) = delete;

    // Converts a UI draw list into the render module's overlay list.
    void Fill(const DrawList& list, DrawList2D& out);

private:
    struct Copy {
        std::shared_ptr<Engine::Texture> texture;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
    };
    std::shared_ptr<Engine::Texture> TextureFor(const Texture& texture);

    UISystem& ui_;
    RenderModule& render_;
    std::uint64_t overlayId_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Copy> copies_;  // by UI texture id
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine::UI
