// The UI of one runtime: the screen size, the canvases, the layout pass, hit-testing in draw
// order and the frame's draw list for the render backend (none: headless, everything else runs).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/IRenderBackend.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Rect.h"

namespace Engine {
class Behaviour;
class GameObject;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class FontLibrary;
class ILayoutController;
class RectMask2D;
class RectTransform;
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
    void UpdateLayout() { LayOut(false); }
    // Builds this frame's quads (after a layout pass).
    const DrawList& BuildDrawList();
    const DrawList& LastDrawList() const { return drawList_; }
    // Grows each time the draw list is built anew: the same number, the same quads.
    std::uint64_t DrawListVersion() const { return drawListVersion_; }

    // Hit targets under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen);

    FontLibrary& Fonts() { return *fonts_; }
    std::shared_ptr<const Font> DefaultFont() const { return defaultFont_; }

    // Called by canvases as they wake.
    void RegisterCanvas(Canvas& canvas);

    // An object's RectTransform, looked up once and kept until its component list changes.
    RectTransform* RectOf(const GameObject& object) { return PartsOf(object).rect; }
    // Nonzero while one axis of a layout pass runs, a new value for each: sizes measured for that
    // axis stay valid until it ends (layout groups keep their totals for it).
    std::uint64_t LayoutPhase() const { return layoutPhase_; }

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
    struct LayoutControl {
        ILayoutController* controller = nullptr;
        Behaviour* behaviour = nullptr;  // the same component as a behaviour, or null
    };
    // What an object carries that layout and drawing look up, in component order. Lookups run for
    // every object every frame; this is redone only when the object's component list changed.
    struct Parts {
        const GameObject* object = nullptr;   // the address it is kept under
        std::uint64_t objectId = 0;           // the object it was read from (addresses get reused)
        std::uint64_t componentsVersion = 0;  // that object's component list when read
        std::uint64_t pass = 0;               // last layout pass that asked
        Canvas* canvas = nullptr;
        GraphicRaycaster* raycaster = nullptr;
        CanvasGroup* group = nullptr;
        RectMask2D* mask = nullptr;
        RectTransform* rect = nullptr;
        std::vector<Graphic*> graphics;
        std::vector<LayoutControl> controllers;
        // The children's entries by sibling index, as the walks last found them: a walk down the
        // tree checks the slot instead of looking each child up. A slot may name another object
        // by now (siblings moved); it is then looked up and set again.
        std::vector<Parts*> children;
    };

    // The root canvases still alive when asked, in registration order. The list lends the
    // system's kept storage and gives it back when it goes, so a pass allocates nothing; a pass
    // nested in another builds its own.
    class RootList {
    public:
        explicit RootList(UISystem& ui);
        ~RootList();
        RootList(const RootList&) = delete;
        RootList& operator=(const RootList&) = delete;
        auto begin() const { return roots_.begin(); }
        auto end() const { return roots_.end(); }

    private:
        UISystem& ui_;
        std::vector<Canvas*> roots_;
    };

    // The layout pass; with draw, each tree's draw inputs are taken too (for the draw list).
    void LayOut(bool draw);
    // Lays out first unless told the pass just ran.
    std::vector<Element> CollectElements(bool layOut = true);
    RootList RootCanvases() { return RootList(*this); }
    Parts& PartsOf(const GameObject& object);
    // A child's entry through its parent's slot for it (see Parts::children).
    Parts& ChildParts(Parts& parent, std::size_t index, const GameObject& child);
    Parts& Refresh(Parts& parts, const GameObject& object);
    void LayoutAxis(GameObject& object, Parts& parts, int axis);
    // What a shown tree's layout depends on, and what its quads depend on besides the rectangles
    // (which follow from the layout's inputs), each folded into one number in one walk; the second
    // is empty when some graphic cannot tell.
    struct Signatures {
        std::uint64_t layout = 0;
        std::optional<std::uint64_t> draw;
    };
    struct TreeHash {
        LayoutHash layout;
        LayoutHash draw;
        bool drawKnown = true;
    };
    // A shown tree as its signature walk last found it, flat: each object in the order the walk
    // reaches it, with the children it had. While every object is where the plan has it, the
    // walk follows the plan and looks nothing up; a change of the tree's shape (children, their
    // active flags, an object's component list, a canvas switched on or off) makes it anew.
    struct Plan {
        struct Step {
            const GameObject* object = nullptr;
            Parts* parts = nullptr;
            std::uint64_t componentsVersion = 0;  // the object's component list when planned
            std::uint32_t firstKid = 0;           // its children, in kids
            std::uint32_t kidCount = 0;
            bool sized = false;  // something reads its layout elements (a group above it, a fitter on it)
            bool shown = true;   // false: a switched-off canvas, whose subtree is left out
            // The rectangle's settings folded into one number, kept while its version stays.
            std::uint64_t rectVersion = ~0ull;
            std::uint64_t rectHash = 0;
        };
        struct Kid {
            const GameObject* object = nullptr;
            std::uint64_t code = 0;  // instance id and active and destroying flags
        };
        std::vector<Step> steps;
        std::vector<Kid> kids;
        std::uint64_t shape = 0;       // the shape above folded into one number
        std::uint64_t partsEpoch = 0;  // partsEpoch_ when made: the entries it names live that long
        bool made = false;
    };
    void MakePlan(const GameObject& object, Parts& parts, bool sized, Plan& plan, LayoutHash& shape);
    // Folds the tree's layout (and draw) inputs along the plan; false when the tree's shape is no
    // longer the plan's (the hash is then unfinished).
    bool FollowPlan(Plan& plan, TreeHash& hash);
    Signatures Signature(const Canvas& canvas, bool draw, Plan& plan);
    // Everything the frame's quads depend on (after layout); empty when some graphic cannot tell.
    // Unless fresh, the trees' numbers are those the layout pass just took.
    std::optional<std::uint64_t> DrawSignature(bool fresh);
    void SyncTree(GameObject& object, Parts& parts);
    void DropStaleParts();

    Runtime& runtime_;
    Vector2 screen_ = kDefaultScreen;
    std::unique_ptr<IRenderBackend> backend_;
    std::unique_ptr<RenderOverlay> overlay_;  // drawing through the render module, once there is one
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> spareRoots_;  // storage RootList lends
    std::unique_ptr<FontLibrary> fonts_;
    std::shared_ptr<const Font> defaultFont_;
    DrawList drawList_;
    std::unordered_map<const GameObject*, Parts> parts_;  // see Parts
    // Per root canvas (by instance id): the signature its tree had when its last pass ended, and
    // whether that pass changed nothing (a settled layout). Passes are skipped while a settled tree
    // keeps its signature; an unsettled one gets another pass the next frame.
    struct LaidOut {
        std::uint64_t signature = 0;
        bool settled = false;
        std::optional<std::uint64_t> draw;  // the tree's draw inputs when its layout was last checked
        Plan plan;                          // how its signature walk goes
    };
    std::unordered_map<std::uint64_t, LaidOut> laidOut_;
    std::optional<std::uint64_t> drawn_;  // DrawSignature of drawList_, when it had one
    std::uint64_t drawListVersion_ = 0;   // see DrawListVersion
    std::uint64_t layoutPhase_ = 0;       // see LayoutPhase
    std::uint64_t layoutPhases_ = 0;      // axis phases run so far
    std::uint64_t layoutPass_ = 0;        // layout passes run so far
    std::size_t partsUsed_ = 0;           // entries asked for in the current pass
    std::uint64_t partsEpoch_ = 0;        // grows whenever entries are dropped (see Plan)
};

}  // namespace Engine::UI
