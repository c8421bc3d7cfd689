// Draws the UI through the render module, over the 3D scene: each frame the UI's draw list
// becomes the module's screen overlay. UI textures get a render texture each, copied again
// whenever their version changes and dropped a while after they stop being drawn. While the UI
// keeps its draw list the converted list is kept too, and only copied into the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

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

    // Converts a UI draw list (of the given DrawListVersion) into the render module's overlay list.
    void Fill(const DrawList& list, std::uint64_t version, DrawList2D& out);

private:
    struct Copy {
        std::shared_ptr<Engine::Texture> texture;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
    };
    const std::shared_ptr<Engine::Texture>& TextureFor(const Texture& texture);
    void Convert(const DrawList& list);

    UISystem& ui_;
    RenderModule& render_;
    std::uint64_t overlayId_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Copy> copies_;  // by UI texture id
    DrawList2D converted_;                            // the last UI list, converted
    std::optional<std::uint64_t> convertedVersion_;   // the UI list's DrawListVersion then
    std::vector<const Texture*> used_;                // the UI textures it draws, once each
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine::UI
