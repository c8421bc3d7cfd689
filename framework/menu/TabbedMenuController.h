// A menu whose pages (SubMenuController children) are chosen by a tab group. Shown at its own path
// it opens its default tab; it never pushes its own path, so the stack holds its page paths.
#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "framework/input/TabGroup.h"
#include "framework/menu/ISubMenuController.h"
#include "framework/menu/MenuController.h"
#include "framework/utility/InterfaceRef.h"

namespace Quillfen::Menu {

class TabbedMenuController : public MenuController {
public:
    Engine::Ref<Input::TabGroup> tabGroup;  // chooses the page; set by the template

    bool ReportPathOnShow() const final { return false; }
    // The page segment opened when the menu is shown at its own path ("overview").
    virtual std::string DefaultTab() const = 0;

    // The page of a full path, or null.
    ISubMenuController* FindPage(const std::string& path) const;

protected:
    void OnAwake() override;
    void OnShow(const std::string& path, const MenuData& data) override;
    void OnDisabled(const std::string& path) override;
    void OnEnabled(const std::string& path) override;
    void OnHiding(const std::string& path) override;
    void OnHidden(const std::string& path) override;
    void OnUnhidden(const std::string& path) override;
    void OnClosing(const std::string& path) override;
    void OnClosed(const std::string& path) override;
    void OnDestroy() override;

private:
    // A tab picked by the player: the page on top is replaced, widgets hear the new page once.
    void TabSet(const std::string& tab);
    // The page of a path other than the menu's own; null for the menu's path or an unknown page.
    ISubMenuController* PageOf(const std::string& path) const;
    // Whether the path is an entry of the menu stack now.
    static bool OnStack(const std::string& path);

    std::map<std::string, Utility::InterfaceRef<ISubMenuController>> subMenus;  // page path -> page
};

}  // namespace Quillfen::Menu
