/*
 * Runs show, hide, unhide and close as coroutines that start a transition, wait for its result and
 * then settle the canvas, the object and the touch flag. The public methods drop the task, so
 * their caller goes on at the first wait. Whether a menu gets touches back depends on its own
 * disabled flag and on the manager's count of open popups. Awake has to run first, because it adds
 * the transition coordinator.
 */
#include "framework/menu/MenuController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/menu/MenuManager.h"

namespace Quillfen::Menu {

void MenuController::Awake() {
    canvas.Reset(GetComponent<Engine::UI::Canvas>());
    SetCanvasEnabled(false);
    canvasGroup.Reset(GetComponent<Engine::UI::CanvasGroup>());
    SetPointerInput(false);
    transitionState.Reset(&gameObject().AddComponent<TransitionState>());
    OnAwake();
}

void MenuController::SetPointerInput(bool on) {
    if (auto* group = canvasGroup.Get()) group->blocksRaycasts = on;
}

void MenuController::SetCanvasEnabled(bool on) {
    if (auto* c = canvas.Get()) c->SetEnabled(on);
}

bool MenuController::MayTakeInput() const {
    if (disabledByManager) return false;
    const MenuManager* manager = MenuManager::Instance();
    // In a scene without a manager no popup can block the menu, so the disabled flag alone
    // decides.
    return !manager || manager->PopupCount() == 0;
}

bool MenuController::TakesInput() const {
    const auto* group = canvasGroup.Get();
    return group && group->blocksRaycasts;
}

TransitionState* MenuController::RequireTransitions() {
    TransitionState* state = transitionState.Get();
    if (!state) Engine::Log::Error("menu " + Path() + " has not woken: no transitions");
    return state;
}

void MenuController::Show(const std::string& path, const MenuData& data) { (void)RunShow(path, data); }
void MenuController::Hide(const std::string& path) { (void)RunHide(path); }
void MenuController::Unhide(const std::string& path) { (void)RunUnhide(path); }
void MenuController::Close(const std::string& path) { (void)RunClose(path); }

void MenuController::Disable(const std::string& path) {
    disabledByManager = true;
    SetPointerInput(false);
    OnDisabled(path);
}

void MenuController::Enable(const std::string& path) {
    disabledByManager = false;
    SetPointerInput(true);
    OnEnabled(path);
}

// Path and data are taken by value: the coroutine outlives the caller's arguments once it waits.
Engine::Task<void> MenuController::RunShow(std::string path, MenuData data) {
    Engine::Ref<MenuController> self(this);
    // Shown means on top again; a popup open now still keeps the touches (MayTakeInput).
    disabledByManager = false;
    OnShow(path, data);
    // A hook may destroy this menu, so self is checked before members are touched again; the same
    // holds after each wait.
    if (!self) co_return;
    // Pushed before the canvas is switched on, so the previous menu is already hiding or disabled.
    // The entry is the menu's own path, not the one passed to Show.
    if (ReportPathOnShow()) MenuManager::PushMenu(Path(), HidePreviousMenu());
    if (!self) co_return;
    gameObject().SetActive(true);
    SetCanvasEnabled(true);
    TransitionState* state = RequireTransitions();
    if (!state) co_return;
    const bool ran = co_await state->In();
    if (!self) co_return;
    if (!ran) {
        const bool active = transitionState ? transitionState->ShouldActive() : false;
        gameObject().SetActive(active);
        SetCanvasEnabled(active);
    }
    // A popup opened during the fade keeps the touches until it closes (its close enables us).
    SetPointerInput(MayTakeInput());
    OnShown(path, data);
}

Engine::Task<void> MenuController::RunHide(std::string path) {
    Engine::Ref<MenuController> self(this);
    OnHiding(path);
    if (!self) co_return;
    SetPointerInput(false);
    TransitionState* state = RequireTransitions();
    if (!state) co_return;
    const bool ran = co_await state->Out();
    if (!self) co_return;
    // Only the canvas goes off. The object stays active, which lets RunUnhide start its transition
    // without activating it first.
    SetCanvasEnabled(ran ? false : transitionState && transitionState->ShouldActive());
    OnHidden(path);
}

Engine::Task<void> MenuController::RunUnhide(std::string path) {
    Engine::Ref<MenuController> self(this);
    // Popping a non-hiding menu unhides the one below, which was only disabled; this lifts that.
    disabledByManager = false;
    SetCanvasEnabled(true);
    TransitionState* state = RequireTransitions();
    if (!state) co_return;
    const bool ran = co_await state->In();
    if (!self) co_return;
    const bool active = ran || (transitionState && transitionState->ShouldActive());
    SetPointerInput(active && MayTakeInput());
    gameObject().SetActive(active);
    OnUnhidden(path);
}

Engine::Task<void> MenuController::RunClose(std::string path) {
    Engine::Ref<MenuController> self(this);
    OnClosing(path);
    if (!self) co_return;
    SetPointerInput(false);
    TransitionState* state = RequireTransitions();
    if (!state) co_return;
    const bool ran = co_await state->Out();
    if (!self) co_return;
    // If Out reports false, ShouldActive decides the end state; otherwise canvas and object both
    // go off, and a later Show activates them again.
    const bool active = !ran && transitionState && transitionState->ShouldActive();
    SetCanvasEnabled(active);
    gameObject().SetActive(active);
    OnClosed(path);
}

}  // namespace Quillfen::Menu
