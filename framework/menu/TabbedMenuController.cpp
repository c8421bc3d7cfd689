/*
 * Routes a menu's lifecycle calls to the page whose full path they carry. OnAwake indexes the
 * pages by path and listens for tab picks; showing a page path selects its tab and calls the
 * page's Show, which puts the path on the menu stack. The other hooks run the base version first
 * and then forward through PageOf.
 */
#include "framework/menu/TabbedMenuController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/menu/MenuManager.h"
#include "framework/menu/MenuPath.h"

namespace Quillfen::Menu {

void TabbedMenuController::OnAwake() {
    MenuController::OnAwake();
    for (const auto& child : gameObject().Children()) {
        // Only components on the child objects themselves are looked up, and if two pages give the
        // same path the later one replaces the earlier.
        if (auto* page = child->GetComponent<ISubMenuController>()) subMenus[page->Path()] = page;
    }
    if (Input::TabGroup* group = tabGroup.Get()) {
        group->TabSelected.Subscribe(*this, [this](const std::string& tab) { TabSet(tab); });
    }
}

void TabbedMenuController::OnDestroy() {
    // Emptied before the base teardown, so a page lookup during it gives null.
    subMenus.clear();
    MenuController::OnDestroy();
}

ISubMenuController* TabbedMenuController::FindPage(const std::string& path) const {
    auto it = subMenus.find(path);
    return it == subMenus.end() ? nullptr : it->second.Get();
}

bool TabbedMenuController::OnStack(const std::string& path) {
    const MenuManager* manager = MenuManager::Instance();
    // Without a manager the path counts as not stacked, so OnClosed goes on to close the page.
    if (!manager) return false;
    const auto& stack = manager->MenuStack();
    return std::find(stack.begin(), stack.end(), path) != stack.end();
}

ISubMenuController* TabbedMenuController::PageOf(const std::string& path) const {
    return path == Path() ? nullptr : FindPage(path);
}

void TabbedMenuController::OnShow(const std::string& path, const MenuData& data) {
    MenuController::OnShow(path, data);
    const std::string own = Path();
    // Selection here never announces: announcing would come back as a tab pick and show again.
    if (path == own) {
        // With own path "settings" and default tab "sound", this selects "sound" and then shows
        // "settings/sound", which takes the page branch below.
        if (Input::TabGroup* group = tabGroup.Get()) group->SetSelected(DefaultTab());
        MenuManager::Pop(own, false);
        Show(own + "/" + DefaultTab(), data);
        return;
    }
    std::string_view rest = path;
    // The extra 1 skips the slash: "settings/sound/eq" leaves "sound/eq", whose root "sound" is
    // the tab. A path outside this menu is kept whole.
    if (MenuPath::IsUnder(path, own)) rest.remove_prefix(own.size() + 1);
    const std::string tab(MenuPath::Root(rest));
    if (Input::TabGroup* group = tabGroup.Get()) group->SetSelected(tab);
    // The lookup uses the full path, not the tab, so an unknown page leaves its tab selected but
    // shows nothing.
    if (ISubMenuController* page = FindPage(path)) page->Show(path, data);
}

void TabbedMenuController::TabSet(const std::string& tab) {
    const std::string own = Path();
    MenuManager::Pop(own, false);
    // Unlike the default-tab route, a pick has no opening data to pass on, so the page receives an
    // empty set.
    Show(own + "/" + tab, {});
}

void TabbedMenuController::OnDisabled(const std::string& path) {
    MenuController::OnDisabled(path);
    if (ISubMenuController* page = PageOf(path)) page->Disable(path);
}

void TabbedMenuController::OnEnabled(const std::string& path) {
    MenuController::OnEnabled(path);
    if (ISubMenuController* page = PageOf(path)) page->Enable(path);
}

void TabbedMenuController::OnHiding(const std::string& path) {
    MenuController::OnHiding(path);
    if (ISubMenuController* page = PageOf(path)) page->Hiding(path);
}

void TabbedMenuController::OnHidden(const std::string& path) {
    MenuController::OnHidden(path);
    if (ISubMenuController* page = PageOf(path)) page->Hide(path);
}

void TabbedMenuController::OnUnhidden(const std::string& path) {
    MenuController::OnUnhidden(path);
    if (ISubMenuController* page = PageOf(path)) page->Unhide(path);
}

void TabbedMenuController::OnClosing(const std::string& path) {
    MenuController::OnClosing(path);
    if (ISubMenuController* page = PageOf(path)) page->Closing(path);
}

void TabbedMenuController::OnClosed(const std::string& path) {
    MenuController::OnClosed(path);
    // A close cancelled within its frame by a show of the same page (the menu shown at its root
    // while its default page was on top) must not close the page that show just opened.
    if (OnStack(path)) return;
    if (ISubMenuController* page = PageOf(path)) page->Close(path);
}

}  // namespace Quillfen::Menu
