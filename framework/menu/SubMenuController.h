// Base of a page inside a menu (a tab of a tabbed menu): switched at once, without transitions.
// Subclasses react through the hooks and call the base version of each hook they override.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/menu/ISubMenuController.h"

namespace Quillfen::Menu {

class SubMenuController : public Engine::Behaviour, public ISubMenuController {
public:
    // Notices before the owning menu starts to hide or close the page.
    void Hiding(const std::string& path) override;
    void Closing(const std::string& path) override;

    // The page's full path ("settings/sound").
    std::string Path() const override = 0;
    bool HidePreviousMenu() const override { return true; }

    void Show(const std::string& path, const MenuData& data) override;
    void Disable(const std::string& path) override;
    void Enable(const std::string& path) override;
    void Hide(const std::string& path) override;
    void Unhide(const std::string& path) override;
    void Close(const std::string& path) override;

    Engine::UI::Canvas* GetCanvas() const { return canvas.Get(); }
    Engine::UI::CanvasGroup* GetCanvasGroup() const { return canvasGroup.Get(); }
    // Whether the page takes touches now.
    bool TakesInput() const;

protected:
    void Awake() override;

    virtual void OnAwake() {}
    virtual void OnShow(const std::string& /*path*/, const MenuData& /*data*/) {}
    virtual void OnDisabled(const std::string& /*path*/) {}
    virtual void OnEnabled(const std::string& /*path*/) {}
    virtual void OnHiding(const std::string& /*path*/) {}
    virtual void OnHidden(const std::string& /*path*/) {}
    virtual void OnUnhidden(const std::string& /*path*/) {}
    virtual void OnClosed(const std::string& /*path*/) {}
    virtual void OnClosing(const std::string& /*path*/) {}

    void SetPointerInput(bool on);
    void SetCanvasEnabled(bool on);

private:
    Engine::Ref<Engine::UI::Canvas> canvas;            // the page's own canvas
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;  // its touch flag decides whether the page takes touches
};

}  // namespace Quillfen::Menu
