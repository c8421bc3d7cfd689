#include "framework/menu/PopupController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "framework/menu/MenuManager.h"

namespace Quillfen::Menu {

void PopupController::Awake() {
    canvas.Reset(GetComponent<Engine::UI::Canvas>());
    Engine::GameObject& cover = Engine::GameObject::Create("Blocker", &transform());
    Engine::UI::RectTransform::Of(cover).Stretch();
    auto& image = cover.AddComponent<Engine::UI::Image>();
    image.color = kBlockerColor;
    image.raycastTarget = true;
    blocker.Reset(&image);
    cover.transform().SetAsFirstSibling();
    SetVisible(false);
    OnAwake();
}

void PopupController::SetVisible(bool on) {
    shown = on;
    if (auto* c = canvas.Get()) c->SetEnabled(on);
}

Engine::Task<int> PopupController::Show(const MenuData& data) {
    if (!closed) {
        // Content the template added after the component would otherwise lie under the blocker.
        if (auto* image = blocker.Get()) image->transform().SetAsFirstSibling();
        OnShow(data);
        SetVisible(true);
    }
    return promise.GetTask();
}

void PopupController::Hide() {
    SetVisible(false);
    OnHidden();
}

void PopupController::Unhide() {
    if (closed) return;
    SetVisible(true);
    OnUnhidden();
}

void PopupController::Close() {
    if (closed) return;
    closed = true;
    Engine::Ref<PopupController> self(this);
    OnClose();
    if (!self) return;
    SetVisible(false);
    // The opener may run on at once and do anything, even end the scene: destroy first.
    Engine::Runtime::Current().Destroy(gameObject());
    promise.TrySetResult(result);
}

bool PopupController::CloseWith(int value) {
    if (closed) return false;
    MenuManager* manager = MenuManager::Instance();
    // Only the shown popup closes: another popup of the same path may lie above a hidden one.
    if (!manager || manager->TopPopup() != static_cast<IPopupController<>*>(this)) return false;
    result = value;
    return manager->InternalPop(Path(), true);
}

}  // namespace Quillfen::Menu
