/*
 * Switches a page's canvas and touch flag together and then tells the subclass through a hook.
 * Awake leaves both off until Show. Disable and Enable change only the touch flag, Hide and Unhide
 * change the canvas too, and Close also deactivates the object.
 */
#include "framework/menu/SubMenuController.h"

#include "engine/core/GameObject.h"
#include "framework/menu/MenuManager.h"

namespace Quillfen::Menu {

void SubMenuController::Awake() {
    canvas.Reset(GetComponent<Engine::UI::Canvas>());
    SetCanvasEnabled(false);
    canvasGroup.Reset(GetComponent<Engine::UI::CanvasGroup>());
    SetPointerInput(false);
    OnAwake();
}

void SubMenuController::SetPointerInput(bool on) {
    if (auto* group = canvasGroup.Get()) group->blocksRaycasts = on;
}

void SubMenuController::SetCanvasEnabled(bool on) {
    if (auto* c = canvas.Get()) c->SetEnabled(on);
}

bool SubMenuController::TakesInput() const {
    const auto* group = canvasGroup.Get();
    // A page without a canvas group reports false even while its canvas is on.
    return group && group->blocksRaycasts;
}

void SubMenuController::Hiding(const std::string& path) { OnHiding(path); }

void SubMenuController::Closing(const std::string& path) { OnClosing(path); }

void SubMenuController::Show(const std::string& path, const MenuData& data) {
    // Tracks whether the page survives the push and the OnShow hook; once self is empty, no member
    // may be touched.
    Engine::Ref<SubMenuController> self(this);
    // A page always hides what lies below, whatever HidePreviousMenu says.
    if (path == Path()) MenuManager::PushMenu(path, true);
    if (!self) return;
    // Runs while the canvas is still off on a first show, so labels can be filled before the page
    // appears.
    OnShow(path, data);
    if (!self) return;
    // Undoes the deactivation left by an earlier Close.
    gameObject().SetActive(true);
    SetCanvasEnabled(true);
    SetPointerInput(true);
}

void SubMenuController::Hide(const std::string& path) {
    SetPointerInput(false);
    SetCanvasEnabled(false);
    OnHidden(path);
}

void SubMenuController::Unhide(const std::string& path) {
    SetPointerInput(true);
    SetCanvasEnabled(true);
    OnUnhidden(path);
}

void SubMenuController::Close(const std::string& path) {
    SetPointerInput(false);
    SetCanvasEnabled(false);
    gameObject().SetActive(false);
    OnClosed(path);
}

void SubMenuController::Disable(const std::string& path) {
    SetPointerInput(false);
    OnDisabled(path);
}

void SubMenuController::Enable(const std::string& path) {
    SetPointerInput(true);
    OnEnabled(path);
}

}  // namespace Quillfen::Menu
