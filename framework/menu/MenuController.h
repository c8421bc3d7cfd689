// Base of an animated full-screen menu: shown, hidden, unhidden and closed through its transitions,
// it records itself on the menu stack while showing. Subclasses react through the hooks and call
// the base version of each hook they override.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/menu/IMenuController.h"
#include "framework/menu/TransitionState.h"

namespace Quillfen::Menu {

class MenuController : public Engine::Behaviour, public IMenuController {
public:
    // The root segment this menu owns.
    std::string Path() const override = 0;
    // Whether showing pushes the menu's own path on the stack.
    virtual bool ReportPathOnShow() const { return true; }
    bool HidePreviousMenu() const override { return true; }

    // Each returns at its first wait (the transition's first frame) and finishes later; a failure
    // on the way is logged and ends that operation only.
    void Show(const std::string& path, const MenuData& data) override;
    void Hide(const std::string& path) override;
    void Unhide(const std::string& path) override;
    void Close(const std::string& path) override;
    // Immediate.
    void Disable(const std::string& path) override;
    void Enable(const std::string& path) override;

    Engine::UI::Canvas* GetCanvas() const { return canvas.Get(); }
    Engine::UI::CanvasGroup* GetCanvasGroup() const { return canvasGroup.Get(); }
    TransitionState* GetTransitionState() const { return transitionState.Get(); }
    // Whether the menu takes touches now.
    bool TakesInput() const;

protected:
    void Awake() override;

    virtual void OnAwake() {}
    virtual void OnShow(const std::string& /*path*/, const MenuData& /*data*/) {}
    virtual void OnShown(const std::string& /*path*/, const MenuData& /*data*/) {}
    virtual void OnDisabled(const std::string& /*path*/) {}
    virtual void OnEnabled(const std::string& /*path*/) {}
    virtual void OnHiding(const std::string& /*path*/) {}
    virtual void OnHidden(const std::string& /*path*/) {}
    virtual void OnUnhidden(const std::string& /*path*/) {}
    virtual void OnClosing(const std::string& /*path*/) {}
    virtual void OnClosed(const std::string& /*path*/) {}

    void SetPointerInput(bool on);
    void SetCanvasEnabled(bool on);
    // Whether a transition that ends now may give the menu its touches: not while a popup is open
    // nor while the manager has disabled it (under a non-hiding menu).
    bool MayTakeInput() const;

private:
    Engine::Task<void> RunShow(std::string path, MenuData data);
    Engine::Task<void> RunHide(std::string path);
    Engine::Task<void> RunUnhide(std::string path);
    Engine::Task<void> RunClose(std::string path);
    // The transition coordinator, or null (logged) when the menu never woke.
    TransitionState* RequireTransitions();

    Engine::Ref<Engine::UI::Canvas> canvas;            // the menu's own canvas
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;  // its touch flag decides whether the menu takes touches
    Engine::Ref<TransitionState> transitionState;      // added on waking
    bool disabledByManager = false;                    // Disable came after the last Show, Unhide or Enable
};

}  // namespace Quillfen::Menu
