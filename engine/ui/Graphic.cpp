#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform& Graphic::rectTransform() const {
    // Asked many times a frame (layout, drawing, the HUD's moves): looked up again only when the
    // object's component list changed.
    if (!rect_ || rectSeen_ != gameObject().ComponentsVersion()) {
        rect_ = &RectTransform::Of(gameObject());
        rectSeen_ = gameObject().ComponentsVersion();
    }
    return *rect_;
}

std::uint64_t Graphic::ChainKey(const GameObject* upTo) const {
    std::uint64_t key = 1469598103934665603ull;
    for (const GameObject* o = &gameObject(); o; o = o->Parent()) {
        key = (key ^ o->InstanceId()) * 1099511628211ull;
        key = (key ^ o->ComponentsVersion()) * 1099511628211ull;
        if (o == upTo) break;
    }
    return key;
}

Canvas* Graphic::GetCanvas() const {
    Canvas* cached = canvas_.Get();
    if (canvasLooked_ && (cached != nullptr) == hadCanvas_ &&
        ChainKey(cached ? &cached->gameObject() : nullptr) == canvasKey_)
        return cached;
    Canvas* found = GetComponentInParent<Canvas>();
    canvas_.Reset(found);
    canvasKey_ = ChainKey(found ? &found->gameObject() : nullptr);
    canvasLooked_ = true;
    hadCanvas_ = found != nullptr;
    return found;
}

float Graphic::CanvasScale() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

bool Graphic::HashDrawInputs(LayoutHash& hash) const {
    // The rectangle, the placement and the canvas scale are the caller's (UISystem) to fold in.
    hash.Add(color).Add(tint);
    return false;
}

Rect Graphic::DrawnRect() const { return rectTransform().GetRect(); }

void Graphic::Awake() { RectTransform::Of(gameObject()); }

}  // namespace Engine::UI
