#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/InputBridge.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderOverlay.h"
#include "engine/ui/SpriteFiles.h"

namespace Engine::UI {
namespace {

// Affine map of 3D space (columns and translation), enough to place UI through any transform.
struct Matrix {
    Vector3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1}, t{};

    Vector3 Point(Vector3 p) const { return cx * p.x + cy * p.y + cz * p.z + t; }
    Vector3 Direction(Vector3 d) const { return cx * d.x + cy * d.y + cz * d.z; }
    Matrix operator*(const Matrix& o) const { return {Direction(o.cx), Direction(o.cy), Direction(o.cz), Point(o.t)}; }

    static Matrix Local(const Transform& tr) {
        const Quaternion q = tr.LocalRotation();
        const Vector3 s = tr.LocalScale();
        return {q * Vector3{s.x, 0, 0}, q * Vector3{0, s.y, 0}, q * Vector3{0, 0, s.z}, tr.LocalPosition()};
    }
    static Matrix World(const GameObject& object) {
        const Matrix local = Local(object.transform());
        return object.Parent() ? World(*object.Parent()) * local : local;
    }
    Affine2D Flat() const { return {{t.x, t.y}, {cx.x, cx.y}, {cy.x, cy.y}}; }
};

Rect ScreenBounds(const Affine2D& m, const Rect& r) {
    const Vector2 c[4] = {m.Apply(r.Min()), m.Apply({r.x, r.YMax()}), m.Apply(r.Max()), m.Apply({r.XMax(), r.y})};
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

// A child's instance id and flags in one number. Instance ids stay far below 2^62: the two flags
// fit under them.
std::uint64_t KidCode(const GameObject& child) {
    return child.InstanceId() << 2 | std::uint64_t{child.ActiveSelf()} << 1 | std::uint64_t{child.IsDestroying()};
}

template <class T>
bool Live(const T* b) {
    return b && b->IsActiveAndEnabled() && !b->IsDestroying();
}

}  // namespace

// State carried down the hierarchy while collecting what to draw.
struct UISystem::Walk {
    float alpha = 1.0f;
    bool blocks = true;
    bool raycasterOn = true;
    std::optional<Rect> clip;
};

UISystem::UISystem(Runtime& runtime) : runtime_(runtime), fonts_(std::make_unique<FontLibrary>()) {
    ResourceRegistry& resources = runtime_.Resources();
    for (const char* stem : {"DejaVuSans", "DejaVuSansCondensed", "DejaVuSansMono"}) {
        resources.Register<Font>(std::string("Fonts/") + stem, Font::DejaVu(stem));
    }
    defaultFont_ = resources.Load<Font>("Fonts/DejaVuSans");
    DefaultSprites::Register(resources);
    SpriteFiles::Register(resources);
    // Pointers, keys and the window size reach the UI from now on.
    runtime_.Module<InputBridge>();
}

UISystem::~UISystem() = default;

UISystem& UISystem::Current() { return Runtime::Current().Module<UISystem>(); }

void UISystem::SetScreenSize(Vector2 px) {
    screen_ = {std::max(1.0f, px.x), std::max(1.0f, px.y)};
    for (Canvas* c : RootCanvases()) c->ApplyScreen(screen_);
}

void UISystem::RegisterCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    canvases_.emplace_back(canvas);
}

UISystem::RootList::RootList(UISystem& ui) : ui_(ui), roots_(std::move(ui.spareRoots_)) {
    ui.spareRoots_.clear();
    roots_.clear();
    std::erase_if(ui.canvases_, [](const Ref<Canvas>& c) { return !c; });
    for (const Ref<Canvas>& ref : ui.canvases_) {
        Canvas* c = ref.Get();
        if (!c->IsDestroying() && c->IsRootCanvas()) roots_.push_back(c);
    }
}

// The larger storage is kept when nested lists give theirs back.
UISystem::RootList::~RootList() {
    if (roots_.capacity() > ui_.spareRoots_.capacity()) ui_.spareRoots_ = std::move(roots_);
}

UISystem::Parts& UISystem::PartsOf(const GameObject& object) { return Refresh(parts_[&object], object); }

// Run for every object every frame: the common case (the slot still names the object, whose
// components did not change) stays inline.
inline UISystem::Parts& UISystem::ChildParts(Parts& parent, std::size_t index, const GameObject& child) {
    if (index < parent.children.size()) {
        if (Parts* parts = parent.children[index]; parts && parts->object == &child &&
                                                   parts->objectId == child.InstanceId() &&
                                                   parts->componentsVersion == child.ComponentsVersion()) {
            if (parts->pass != layoutPass_) {
                parts->pass = layoutPass_;
                ++partsUsed_;
            }
            return *parts;
        }
    } else {
        parent.children.resize(index + 1);
    }
    // The entry kept under this address (the slot's, when it names the address), read again.
    Parts*& slot = parent.children[index];
    if (!slot || slot->object != &child) slot = &parts_[&child];
    return Refresh(*slot, child);
}

UISystem::Parts& UISystem::Refresh(Parts& parts, const GameObject& object) {
    if (parts.pass != layoutPass_) {
        parts.pass = layoutPass_;
        ++partsUsed_;
    }
    if (parts.object == &object && parts.objectId == object.InstanceId() &&
        parts.componentsVersion == object.ComponentsVersion())
        return parts;
    parts.object = &object;
    parts.objectId = object.InstanceId();
    parts.componentsVersion = object.ComponentsVersion();
    parts.canvas = object.GetComponent<Canvas>();
    parts.raycaster = object.GetComponent<GraphicRaycaster>();
    parts.group = object.GetComponent<CanvasGroup>();
    parts.mask = object.GetComponent<RectMask2D>();
    parts.rect = object.GetComponent<RectTransform>();
    parts.graphics = object.GetComponents<Graphic>();
    parts.controllers.clear();
    for (ILayoutController* c : object.GetComponents<ILayoutController>())
        parts.controllers.push_back({c, dynamic_cast<Behaviour*>(c)});
    parts.children.clear();
    return parts;
}

// Entries of objects the last pass did not reach (destroyed, moved off the canvases) go once they
// outnumber the live ones, so the table stays small without a sweep every frame.
void UISystem::DropStaleParts() {
    if (parts_.size() <= 2 * partsUsed_ + 64) return;
    std::erase_if(parts_, [&](const auto& entry) { return entry.second.pass != layoutPass_; });
    ++partsEpoch_;
    // Slots may name entries just dropped.
    for (auto& entry : parts_) entry.second.children.clear();
}

void UISystem::LayoutAxis(GameObject& object, Parts& parts, int axis) {
    // Controllers that change this object's components show up in the next pass, as they did when
    // the list was copied here.
    // A switched-off canvas shows nothing: its subtree is laid out when it is shown again.
    if (parts.canvas && !parts.canvas->enabled()) return;
    for (int pass = 0; pass < 2 && !parts.controllers.empty(); ++pass) {
        for (const LayoutControl& c : parts.controllers) {
            if (c.controller->ControlsSelf() != (pass == 0)) continue;
            if (c.behaviour && !c.behaviour->IsActiveAndEnabled()) continue;
            if (axis == 0) {
                c.controller->SetLayoutHorizontal();
            } else {
                c.controller->SetLayoutVertical();
            }
        }
    }
    const auto& children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        if (!child.ActiveSelf() || child.IsDestroying()) continue;
        LayoutAxis(child, ChildParts(parts, i, child), axis);
    }
}

void UISystem::SyncTree(GameObject& object, Parts& parts) {
    if (parts.canvas && !parts.canvas->enabled()) return;
    if (RectTransform* rt = parts.rect) rt->Sync();
    const auto& children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        if (child.IsDestroying()) continue;
        SyncTree(child, ChildParts(parts, i, child));
    }
}

void UISystem::MakePlan(const GameObject& object, Parts& parts, bool sized, Plan& plan, LayoutHash& shape) {
    Plan::Step& step = plan.steps.emplace_back();
    step.object = &object;
    step.parts = &parts;
    step.componentsVersion = object.ComponentsVersion();
    shape.Add(step.componentsVersion);
    if (parts.canvas) {
        step.shown = parts.canvas->enabled();
        shape.Add(step.shown);
        if (!step.shown) return;
    }
    // Groups size and place their children by what the children offer; fitters size their own
    // object by it. Offers nothing reads (a label's text outside any group) leave the layout as
    // it is, so they are left out.
    bool arranges = false;
    for (const LayoutControl& c : parts.controllers) {
        const bool self = c.controller->ControlsSelf();
        sized = sized || self;
        arranges = arranges || !self;
    }
    step.sized = sized;
    const auto& children = object.Children();
    step.firstKid = static_cast<std::uint32_t>(plan.kids.size());
    step.kidCount = static_cast<std::uint32_t>(children.size());
    shape.Add(static_cast<std::uint64_t>(children.size()));
    for (const auto& child : children) {
        plan.kids.push_back({child.get(), KidCode(*child)});
        shape.Add(plan.kids.back().code);
    }
    // step is not used past here: the steps below may move it.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const GameObject& child = *children[i];
        if (!child.ActiveSelf() || child.IsDestroying()) continue;
        MakePlan(child, ChildParts(parts, i, child), arranges, plan, shape);
    }
}

bool UISystem::FollowPlan(Plan& plan, TreeHash& hash) {
    LayoutHash& layout = hash.layout;
    layout.Add(plan.shape);
    // Each step's object was found among its parent's children (or is the root) before it is read.
    for (Plan::Step& step : plan.steps) {
        const GameObject& object = *step.object;
        if (object.ComponentsVersion() != step.componentsVersion) return false;
        Parts& parts = *step.parts;
        if (parts.pass != layoutPass_) {
            parts.pass = layoutPass_;
            ++partsUsed_;
        }
        if (parts.canvas && parts.canvas->enabled() != step.shown) return false;
        if (!step.shown) continue;
        for (const LayoutControl& c : parts.controllers) {
            layout.Add(!c.behaviour || c.behaviour->enabled());
            c.controller->HashLayoutInputs(layout);
        }
        if (const RectTransform* rt = parts.rect) {
            // A move written to its Transform is taken in first, as the layout pass would.
            const Vector2 anchored = rt->AnchoredPosition();
            if (rt->Version() != step.rectVersion) {
                LayoutHash rect;
                rect.Add(rt->AnchorMin()).Add(rt->AnchorMax()).Add(rt->Pivot()).Add(rt->SizeDelta()).Add(anchored);
                step.rectHash = rect.Value();
                step.rectVersion = rt->Version();
            }
            layout.Add(step.rectHash);
            if (step.sized) {
                for (const RectTransform::LayoutSource& source : rt->LayoutSources()) {
                    layout.Add(!source.behaviour || source.behaviour->enabled());
                    source.element->HashLayoutInputs(layout);
                }
            }
        }
        // What drawing reads besides the rectangles. Once some graphic cannot tell, the rest of
        // the tree is walked for its layout only.
        if (hash.drawKnown) {
            LayoutHash& draw = hash.draw;
            const Transform& t = object.transform();
            const Vector3 p = t.LocalPosition(), s = t.LocalScale();
            const Quaternion q = t.LocalRotation();
            draw.Add(p.x, p.y).Add(p.z, s.x).Add(s.y, s.z).Add(q.x, q.y).Add(q.z, q.w);
            if (const Canvas* canvas = parts.canvas) draw.Add(canvas->sortingOrder).Add(canvas->overrideSorting);
            if (const CanvasGroup* group = parts.group)
                draw.Add(group->alpha).Add(group->blocksRaycasts).Add(group->ignoreParentGroups);
            if (const RectMask2D* mask = parts.mask) draw.Add(mask->enabled());
            for (const Graphic* g : parts.graphics) {
                draw.Add(g->enabled());
                if (!g->HashDrawInputs(draw)) {
                    hash.drawKnown = false;
                    break;
                }
            }
        }
        const auto& children = object.Children();
        if (children.size() != step.kidCount) return false;
        const Plan::Kid* kid = plan.kids.data() + step.firstKid;
        for (const auto& child : children) {
            if (child.get() != kid->object || KidCode(*child) != kid->code) return false;
            ++kid;
        }
    }
    return true;
}

UISystem::Signatures UISystem::Signature(const Canvas& canvas, bool draw, Plan& plan) {
    TreeHash hash;
    hash.drawKnown = draw;
    const GameObject& root = canvas.gameObject();
    hash.layout.Add(screen_).Add(canvas.ScaleFactor());
    hash.layout.Add(root.InstanceId()).Add(root.ActiveSelf()).Add(root.IsDestroying());
    if (root.ActiveSelf() && !root.IsDestroying()) {
        const TreeHash start = hash;
        const bool current = plan.made && plan.partsEpoch == partsEpoch_ && plan.steps.front().object == &root;
        if (!current || !FollowPlan(plan, hash)) {
            plan.steps.clear();
            plan.kids.clear();
            LayoutHash shape;
            MakePlan(root, PartsOf(root), false, plan, shape);
            plan.shape = shape.Value();
            plan.partsEpoch = partsEpoch_;
            plan.made = true;
            hash = start;
            // Made from the tree as it is: followed to the end.
            FollowPlan(plan, hash);
        }
    }
    Signatures result{hash.layout.Value(), std::nullopt};
    if (hash.drawKnown) result.draw = hash.draw.Value();
    return result;
}

void UISystem::LayOut(bool draw) {
    ++layoutPass_;
    partsUsed_ = 0;
    std::erase_if(laidOut_, [&](const auto& entry) {
        for (const Ref<Canvas>& c : canvases_) {
            if (c && c->InstanceId() == entry.first) return false;
        }
        return true;
    });
    for (Canvas* canvas : RootCanvases()) {
        if (!canvas->gameObject().ActiveInHierarchy() || !canvas->enabled()) continue;
        canvas->ApplyScreen(screen_);
        // Nothing the layout reads changed since the last pass ended: its result still stands.
        LaidOut& seen = laidOut_[canvas->InstanceId()];
        const Signatures before = Signature(*canvas, draw, seen.plan);
        seen.draw = before.draw;
        if (seen.settled && seen.signature == before.layout) continue;
        GameObject& root = canvas->gameObject();
        for (int axis = 0; axis < 2; ++axis) {
            layoutPhase_ = ++layoutPhases_;
            if (root.ActiveSelf() && !root.IsDestroying()) LayoutAxis(root, PartsOf(root), axis);
        }
        layoutPhase_ = 0;
        if (!root.IsDestroying()) SyncTree(root, PartsOf(root));
        const Signatures after = Signature(*canvas, draw, seen.plan);
        seen.signature = after.layout;
        seen.draw = after.draw;
        seen.settled = after.layout == before.layout;
    }
    DropStaleParts();
}

std::vector<UISystem::Element> UISystem::CollectElements(bool layOut) {
    if (layOut) UpdateLayout();
    std::vector<Group> groups;

    // Visits an active object below (or at) a canvas; nested canvases with their own sorting start
    // a group.
    auto visit = [&](auto&& self, GameObject& object, Parts& parts, const Matrix& parent, Walk walk, std::size_t group,
                     const Canvas* groupCanvas) -> void {
        const Matrix m =
            &object == &groupCanvas->gameObject() ? Matrix::World(object) : parent * Matrix::Local(object.transform());
        if (const Canvas* canvas = parts.canvas; canvas && canvas != groupCanvas) {
            if (!canvas->enabled()) return;
            if (const auto* raycaster = parts.raycaster) walk.raycasterOn = raycaster->enabled();
            if (canvas->overrideSorting) {
                groups.push_back({canvas->sortingOrder, canvas->InstanceId(), {}});
                walk.clip.reset();
                self(self, object, parts, parent, walk, groups.size() - 1, canvas);
                return;
            }
        }
        if (const auto* cg = parts.group) {
            walk.alpha = cg->ignoreParentGroups ? cg->alpha : walk.alpha * cg->alpha;
            walk.blocks = cg->ignoreParentGroups ? cg->blocksRaycasts : walk.blocks && cg->blocksRaycasts;
        }
        const Affine2D flat = m.Flat();
        if (const auto* mask = parts.mask; Live(mask)) {
            if (const auto* rt = parts.rect) {
                const Rect bounds = ScreenBounds(flat, rt->GetRect());
                walk.clip = walk.clip ? Rect::Intersect(*walk.clip, bounds) : bounds;
            }
        }
        const float ppu = std::sqrt(std::fabs(flat.axisX.x * flat.axisY.y - flat.axisX.y * flat.axisY.x));
        for (Graphic* g : parts.graphics) {
            if (!Live(g)) continue;
            // Wholly outside the masks above it draws nothing and cannot be hit (a row scrolled
            // out of a list): left out.
            if (walk.clip) {
                const Rect overlap = Rect::Intersect(ScreenBounds(flat, g->DrawnRect()), *walk.clip);
                if (overlap.width <= 0.0f || overlap.height <= 0.0f) continue;
            }
            groups[group].elements.push_back(
                {g, flat, walk.alpha, walk.clip, walk.blocks && walk.raycasterOn, ppu > 0 ? ppu : 1.0f});
        }
        const auto& children = object.Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            GameObject& child = *children[i];
            if (!child.ActiveSelf() || child.IsDestroying()) continue;
            self(self, child, ChildParts(parts, i, child), m, walk, group, groupCanvas);
        }
    };

    for (Canvas* canvas : RootCanvases()) {
        GameObject& root = canvas->gameObject();
        if (!root.ActiveInHierarchy() || !canvas->enabled()) continue;
        Walk walk;
        if (const auto* raycaster = PartsOf(root).raycaster) walk.raycasterOn = raycaster->enabled();
        // Groups above the canvas still count (a canvas inside a faded container).
        for (GameObject* p = root.Parent(); p; p = p->Parent()) {
            if (const auto* cg = PartsOf(*p).group) {
                walk.alpha *= cg->alpha;
                walk.blocks = walk.blocks && cg->blocksRaycasts;
            }
        }
        groups.push_back({canvas->sortingOrder, canvas->InstanceId(), {}});
        visit(visit, root, PartsOf(root), Matrix{}, walk, groups.size() - 1, canvas);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.order < b.order;
    });
    std::vector<Element> all;
    for (Group& g : groups) {
        for (Element& e : g.elements) all.push_back(e);
    }
    return all;
}

std::vector<RaycastResult> UISystem::RaycastAll(Vector2 screen) {
    const std::vector<Element> elements = CollectElements();
    std::vector<RaycastResult> hits;
    for (std::size_t i = elements.size(); i-- > 0;) {
        const Element& e = elements[i];
        if (!e.raycastable || !e.graphic->raycastTarget) continue;
        if (e.clip && !e.clip->Contains(screen)) continue;
        const auto local = e.toScreen.Inverse(screen);
        if (!local || !e.graphic->rectTransform().GetRect().Contains(*local)) continue;
        if (!e.graphic->HitTest(*local)) continue;
        hits.push_back({Ref<GameObject>(e.graphic->gameObject()), e.graphic, screen, i});
    }
    return hits;
}

std::optional<std::uint64_t> UISystem::DrawSignature(bool fresh) {
    LayoutHash hash;
    hash.Add(screen_).Add(fonts_->Atlas().Generation());
    for (Canvas* canvas : RootCanvases()) {
        const GameObject& root = canvas->gameObject();
        const bool shown = root.ActiveInHierarchy() && canvas->enabled();
        hash.Add(canvas->InstanceId()).Add(shown);
        if (!shown) continue;
        // Groups above the canvas count too.
        for (const GameObject* p = root.Parent(); p; p = p->Parent()) {
            if (const auto* cg = PartsOf(*p).group) hash.Add(cg->alpha).Add(cg->blocksRaycasts);
        }
        // The layout's inputs stand for the rectangles they give.
        Signatures tree;
        const auto seen = laidOut_.find(canvas->InstanceId());
        if (fresh) {
            Plan once;
            tree = Signature(*canvas, true, seen != laidOut_.end() ? seen->second.plan : once);
        } else {
            if (seen == laidOut_.end()) return std::nullopt;
            tree = {seen->second.signature, seen->second.draw};
        }
        if (!tree.draw) return std::nullopt;
        hash.Add(tree.layout).Add(*tree.draw);
    }
    return hash.Value();
}

const DrawList& UISystem::BuildDrawList() {
    // Nothing the quads depend on changed since the last list was built: it still stands.
    LayOut(true);
    const std::optional<std::uint64_t> signature = DrawSignature(false);
    if (signature && drawn_ == signature) return drawList_;
    drawn_.reset();
    ++drawListVersion_;
    std::uint64_t generation = fonts_->Atlas().Generation();
    for (int attempt = 0; attempt < 2; ++attempt) {
        drawList_.Clear();
        drawList_.screenSize = screen_;
        // Laid out just now; again only if drawing changed something (once more below).
        for (const Element& e : CollectElements(attempt > 0)) {
            QuadBuilder builder(drawList_, e.toScreen, e.alpha, e.clip, e.pixelsPerUnit);
            e.graphic->Populate(builder);
        }
        // Labels drawn before the glyph atlas was refilled point at stale areas: once more.
        if (fonts_->Atlas().Generation() == generation) break;
        generation = fonts_->Atlas().Generation();
    }
    // Kept only when building changed nothing it depends on (the atlas, a camera's rectangle...).
    if (signature && DrawSignature(true) == signature) drawn_ = signature;
    return drawList_;
}

void UISystem::Render() {
    RenderModule* render = runtime_.FindModule<RenderModule>();
    if (!overlay_ && render) overlay_ = std::make_unique<RenderOverlay>(*this, *render);
    if (!backend_) {
        // The render module's overlay lays out as it builds the frame's quads, later this frame;
        // a frame nothing draws (headless) still gets its layout, though no quads.
        if (!overlay_ || !render || !render->PreparesFrames()) UpdateLayout();
        return;
    }
    backend_->Draw(BuildDrawList());
}

}  // namespace Engine::UI
