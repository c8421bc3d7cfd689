// Base of every screen popup (error, confirmation, terms, stage requirement...): the integer
// result the opener awaits, completed exactly once on Close; hide and unhide by switching the
// popup's canvas; a full-screen blocker under its content so no touch reaches what lies behind;
// the popup object destroyed on close.
//
// How a screen popup uses it:
//   - its template's root object carries a Canvas (sized to the screen) and the popup component,
//     with the dialog's content as children; the base puts the blocker first among the children;
//   - the subclass gives Path() (the path it is opened with, "error") and Priority() (PopupPriority)
//     and fills its labels from the opening data in OnShow(data);
//   - its buttons answer with CloseWith(1) (confirm) or CloseWith(0) (...); the back key closes it
//     through the manager with the current result, -1 unless SetResult changed it;
//   - the opener: `int answer = co_await MenuManager::ShowPopup<int>("error", {text});`.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Promise.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/menu/IPopupController.h"

namespace Quillfen::Menu {

class PopupController : public Engine::Behaviour, public IPopupController<int> {
public:
    static constexpr int kDismissed = -1;                                   // the result of a popup nobody answered
    static constexpr Engine::Color kBlockerColor{0.0f, 0.0f, 0.0f, 0.55f};  // dims what lies behind

    std::string Path() const override = 0;
    int Priority() const override = 0;

    // Shows the popup; the task completes with the result when the popup closes. Showing again
    // hands out the same pending result.
    Engine::Task<int> Show(const MenuData& data) final;
    void Hide() final;
    void Unhide() final;
    // Completes the result (once) and destroys the popup object. Called by the manager's Pop.
    void Close() final;

    // The answer Close hands the opener.
    int Result() const { return result; }
    void SetResult(int value) { result = value; }
    // Sets the result and closes through the manager (so the stack and listeners follow). False when
    // the popup is not the shown one (a higher popup covers it) and nothing closed.
    bool CloseWith(int value);

    bool IsShown() const { return shown; }
    bool IsClosed() const { return closed; }
    Engine::UI::Image* Blocker() const { return blocker.Get(); }
    Engine::UI::Canvas* GetCanvas() const { return canvas.Get(); }

protected:
    // Destroyed without a close (the scene went away), the opener's wait is released unresumed.
    void Awake() override;

    virtual void OnAwake() {}
    virtual void OnShow(const MenuData& /*data*/) {}
    virtual void OnHidden() {}
    virtual void OnUnhidden() {}
    // Before the result is handed over.
    virtual void OnClose() {}

private:
    void SetVisible(bool on);

    Engine::Ref<Engine::UI::Canvas> canvas;  // switched off while hidden
    Engine::Ref<Engine::UI::Image> blocker;  // full-screen hit target under the content
    Engine::Promise<int> promise;            // the opener's result
    int result = kDismissed;                 // what Close hands over
    bool shown = false;                      // visible now
    bool closed = false;                     // Close ran
};

}  // namespace Quillfen::Menu
