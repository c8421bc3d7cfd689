// The UI of one runtime: the screen size, the canvases, the layout pass, hit-testing in draw
// order and the frame's draw list for the render backend (none: headless, everything else runs).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/IRenderBackend.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

class Canvas;
class Graphic;
class FontLibrary;
class RenderOverlay;
struct Font;

class UISystem : public RuntimeModule {
public:
    // Default screen before the platform reports its window (px).
    static constexpr Vector2 kDefaultScreen{1280.0f, 720.0f};

    explicit UISystem(Runtime& runtime);
    ~UISystem() override;

    // The current runtime's UI (created on first use).
    static UISystem& Current();

    // Late in the frame: layout, then the draw list goes to the backend when there is one. With
    // a render module the UI is drawn as its screen overlay, over the 3D scene.
    int Order() const override { return 900; }
    void Render() override;

    Vector2 ScreenSize() const { return screen_; }
    void SetScreenSize(Vector2 px);
    void SetBackend(std::unique_ptr<IRenderBackend> backend) { backend_ = std::move(backend); }
    IRenderBackend* Backend() const { return backend_.get(); }

    // Sizes root canvases to the screen, runs layout groups and fitters, places every element.
    void UpdateLayout();
    // Builds this frame's quads (after a layout pass).
    const DrawList& BuildDrawList();
    const DrawList& LastDrawList() const { return drawList_; }

    // Hit targets under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen);

    FontLibrary& Fonts() { return *fonts_; }
    std::shared_ptr<const Font> DefaultFont() const { return defaultFont_; }

    // Called by canvases as they wake.
    void RegisterCanvas(Canvas& canvas);

private:
    struct Element {
        Graphic* graphic = nullptr;
        Affine2D toScreen;
        float alpha = 1.0f;        // canvas groups above
        std::optional<Rect> clip;  // screen px, from masks above
        bool raycastable = true;   // groups and raycaster let touches through
        float pixelsPerUnit = 1.0f;
    };
    struct Group {
        int sortingOrder = 0;
        std::uint64_t order = 0;  // ties: the canvas made first draws first
        std::vector<Element> elements;
    };
    struct Walk;

    std::vector<Element> CollectElements();
    std::vector<Canvas*> RootCanvases();

    Runtime& runtime_;
    Vector2 screen_ = kDefaultScreen;
    std::unique_ptr<IRenderBackend> backend_;
    std::unique_ptr<RenderOverlay> overlay_;  // drawing through the render module, once there is one
    std::vector<Ref<Canvas>> canvases_;
    std::unique_ptr<FontLibrary> fonts_;
    std::shared_ptr<const Font> defaultFont_;
    DrawList drawList_;
};

}  // namespace Engine::UI
