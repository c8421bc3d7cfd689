#include "engine/ui/Canvas.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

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
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ScaleFor(screen) : 1.0f;
    RectTransform& rt = RectTransform::Of(gameObject());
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
