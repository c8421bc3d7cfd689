#include "engine/ui/Canvas.h"

#include <cstring>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {
namespace {

// Bit for bit, so that a sign of zero counts as a change too.
template <class V>
bool Same(const V& a, const V& b) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
}

}  // namespace

bool Canvas::IsRootCanvas() const {
    for (GameObject* p = gameObject().Parent(); p; p = p->Parent()) {
        if (p->GetComponent<Canvas>()) return false;
    }
    return true;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (GameObject* p = gameObject().Parent(); p; p = p->Parent()) {
        if (const Canvas* c = p->GetComponent<Canvas>()) root = c;
    }
    return *root;
}

void Canvas::ApplyScreen(Vector2 screen) {
    if (!IsRootCanvas()) return;
    // Looked up again only when the object's component list changed.
    if (partsSeen_ != gameObject().ComponentsVersion() || !rect_) {
        scaler_ = GetComponent<CanvasScaler>();
        rect_ = &RectTransform::Of(gameObject());
        partsSeen_ = gameObject().ComponentsVersion();
        scaledFrom_.reset();
    }
    if (const CanvasScaler* scaler = scaler_) {
        const ScaleInputs inputs{screen,
                                 scaler->referenceResolution,
                                 scaler->matchWidthOrHeight,
                                 scaler->scaleFactor,
                                 static_cast<int>(scaler->uiScaleMode),
                                 static_cast<int>(scaler->screenMatchMode)};
        if (scaledFrom_ != inputs) {
            scaleFactor_ = scaler->ScaleFor(screen);
            scaledFrom_ = inputs;
        }
    } else {
        scaleFactor_ = 1.0f;
    }
    RectTransform& rt = *rect_;
    // Run every frame: while the canvas already stands so and nothing moved it, the writes below
    // would change nothing, and leaving them out keeps the world poses of its tree cached.
    const Vector3 scale{scaleFactor_, scaleFactor_, scaleFactor_};
    const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
    const Transform* parent = transform().Parent();
    // The check below reads only what the stamp covers when the holder is no UI element.
    std::optional<Stood> now;
    if (!rt.ParentRect()) {
        now = Stood{screen,
                    scaleFactor_,
                    rt.Version(),
                    transform().Version(),
                    parent ? parent->gameObject().InstanceId() : 0,
                    parent ? parent->WorldVersion() : 0};
        if (stood_ == now) return;
    }
    if (Same(rt.AnchorMin(), Vector2{}) && Same(rt.AnchorMax(), Vector2{}) && Same(rt.Pivot(), {0.5f, 0.5f}) &&
        Same(rt.SizeDelta(), screen / scaleFactor_) && Same(transform().LocalScale(), scale) &&
        Same(transform().LocalPosition(), parent ? parent->InverseTransformPoint(centre) : centre) && rt.InSync()) {
        stood_ = now;
        return;
    }
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(screen / scaleFactor_);
    // Overlay canvases ignore whatever holds them: the root sits on the screen's centre.
    transform().SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    transform().SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    rt.Sync();
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    UISystem& system = UISystem::Current();
    system.RegisterCanvas(*this);
    ApplyScreen(system.ScreenSize());
}

}  // namespace Engine::UI
