/*
 * Keeps two stacks, open menu paths and open popups, and turns show, push, pop and back requests
 * into calls on the controllers concerned. The static functions forward to the scene's current
 * manager. Showing a menu loads its controller on first use, and a MenuController then pushes its
 * own path from within Show. Popups come first: while one is open, pop and back act on it and
 * leave the menu stack alone. Hooks, listeners and resumed tasks can call back in here, so the
 * code walks copies and checks that objects still exist.
 */
#include "framework/menu/MenuManager.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/menu/IBackOverride.h"
#include "framework/menu/IMenuListener.h"
#include "framework/menu/IPopupListener.h"
#include "framework/menu/MenuPath.h"
#include "framework/utility/ResourceManager.h"

namespace Quillfen::Menu {

using Utility::ResourceManager;

Engine::Ref<MenuManager> MenuManager::instance;

// ---- static operations ----

MenuManager* MenuManager::Instance() { return instance.Get(); }

// The operation name serves only the log message; callers turn a null result into an empty answer.
MenuManager* MenuManager::RequireInstance(const char* operation) {
    MenuManager* manager = instance.Get();
    if (!manager) Engine::Log::Error(std::string("MenuManager.") + operation + ": no menu manager in this scene");
    return manager;
}

IMenuController* MenuManager::Show(const std::string& path, const MenuData& data) {
    MenuManager* m = RequireInstance("Show");
    return m ? m->InternalShow(path, data) : nullptr;
}

void MenuManager::PushMenu(const std::string& path, bool hidePrevious) {
    if (MenuManager* m = RequireInstance("PushMenu")) m->InternalPushMenu(path, hidePrevious);
}

bool MenuManager::Pop(const std::string& path, bool updateWidget) {
    MenuManager* m = RequireInstance("Pop");
    return m && m->InternalPop(path, updateWidget);
}

void MenuManager::UpdateWidget() {
    if (MenuManager* m = RequireInstance("UpdateWidget")) m->InternalUpdateWidget();
}

void MenuManager::Back() {
    if (MenuManager* m = RequireInstance("Back")) m->InternalBack();
}

void MenuManager::BackLoop() {
    if (MenuManager* m = RequireInstance("BackLoop")) m->InternalBackLoop();
}

void MenuManager::EnableBackEscape() {
    if (MenuManager* m = RequireInstance("EnableBackEscape")) m->InternalEnableBackEscape();
}

void MenuManager::DisableBackEscape() {
    if (MenuManager* m = RequireInstance("DisableBackEscape")) m->InternalDisableBackEscape();
}

void MenuManager::AddWidget(IWidget* widget) {
    if (MenuManager* m = RequireInstance("AddWidget")) m->InternalAddWidget(widget);
}

void MenuManager::RemoveWidget(IWidget* widget) {
    if (MenuManager* m = RequireInstance("RemoveWidget")) m->InternalRemoveWidget(widget);
}

// ---- lifecycle ----

void MenuManager::Awake() {
    // The manager that wakes last becomes the current one.
    instance.Reset(this);
    for (IWidget* widget : Engine::FindObjectsOfType<IWidget>()) Widgets.emplace_back(widget);
    OnAwake();
}

void MenuManager::Start() { InternalUpdateWidget(); }

void MenuManager::Update() {
    // The flag blocks only the key: a call to Back() still works while it is off.
    if (canBackEscape && Engine::Input::BackPressed()) InternalBack();
    OnUpdate();
}

void MenuManager::OnDestroy() {
    // A manager of the next scene may have woken already: leave it reachable.
    if (instance.Get() == this) instance.Reset();
}

// ---- menus ----

IMenuController* MenuManager::FindMenu(const std::string& root) const {
    auto it = Menus.find(root);
    return it == Menus.end() ? nullptr : it->second.Get();
}

IMenuController* MenuManager::ControllerFor(const std::string& path) const {
    // Entries with the same root share one controller: "shop" and "shop/items" both lead to the
    // one stored under "shop".
    return FindMenu(std::string(MenuPath::Root(path)));
}

IMenuController* MenuManager::InternalShow(const std::string& path, const MenuData& data) {
    const std::string root(MenuPath::Root(path));
    if (root.empty()) {
        Engine::Log::Error("invalid path " + path);
        return nullptr;
    }
    IMenuController* controller = FindMenu(root);
    if (!controller) {
        // The path "shop/items" loads "shopCanvas" from "menu/shop"; the rest of the path matters
        // only to the controller.
        auto menuTemplate = ResourceManager::Load<Engine::ObjectTemplate>(ResourceManager::AssetSource::Resource,
                                                                          "menu/" + root, root + "Canvas");
        if (!menuTemplate) return nullptr;
        Engine::GameObject& object = Engine::Instantiate(*menuTemplate);
        controller = object.GetComponent<IMenuController>();
        if (!controller) {
            Engine::Log::Error("menu template " + root + "Canvas has no menu controller");
            Engine::Runtime::Current().Destroy(object);
            return nullptr;
        }
        // Stored before Show, because showing can push a path and notify widgets at once, and they
        // may look the controller up.
        Menus[root] = controller;
    }
    controller->Show(path, data);
    return controller;
}

void MenuManager::InternalPushMenu(const std::string& path, bool hidePrevious) {
    if (!menuStack.empty()) {
        const std::string top = menuStack.back();
        // Showing the top menu again adds no second entry. Only the top is compared, so a path
        // further down can be pushed once more.
        if (top == path) return;
        // A page below the top path, such as "shop/items" over "shop", belongs to the same menu,
        // which therefore is neither hidden nor disabled.
        if (!MenuPath::IsUnder(path, top)) {
            if (hidePrevious) {
                // Hide the top, and below it every menu a non-hiding menu left visible. A copy:
                // a controller's hooks must not change which entries the walk visits.
                const std::vector<std::string> entries = menuStack;
                // With "home" and a non-hiding "info" open, pushing a hiding "shop" hides "info",
                // goes on because "info" left "home" visible, hides "home" and stops there if
                // "home" hides its previous menu.
                for (std::size_t i = entries.size(); i-- > 0;) {
                    IMenuController* controller = ControllerFor(entries[i]);
                    if (!controller) break;
                    controller->Hide(entries[i]);
                    if (controller->HidePreviousMenu()) break;
                }
            } else if (IMenuController* controller = ControllerFor(top)) {
                // The old top stays visible under the new menu and only loses its touches.
                controller->Disable(top);
            }
        }
    }
    // Pushed last, so hooks that run during the hiding still see the old top as the current path.
    menuStack.push_back(path);
    InternalUpdateWidget();
}

bool MenuManager::InternalPop(const std::string& path, bool updateWidget) {
    Engine::Ref<MenuManager> self(this);
    if (popupStack.Count() == 0) {
        if (menuStack.empty()) return false;
        // The path is a condition, not a target: Pop("shop") with "shop/items" on top closes that
        // one entry and leaves "shop" open, while with "home" on top it returns false.
        if (!path.empty() && !MenuPath::IsOrUnder(menuStack.back(), path)) return false;
        const std::string entry = menuStack.back();
        // The entry leaves the stack before Close, so hooks and listeners already see the menu
        // below as current.
        menuStack.pop_back();
        if (IMenuController* controller = ControllerFor(entry)) controller->Close(entry);
        NotifyMenuListeners(entry);
        const std::vector<std::string> entries = menuStack;
        // Mirrors the walk in InternalPushMenu: unhides downwards until a menu that hides its
        // previous one, so exactly the visible group returns.
        for (std::size_t i = entries.size(); i-- > 0;) {
            IMenuController* controller = ControllerFor(entries[i]);
            if (!controller) break;
            controller->Unhide(entries[i]);
            if (controller->HidePreviousMenu()) break;
        }
    } else {
        IPopupController<>* top = popupStack.Peek();
        // Copied now, since Close removes the popup object and the listeners need the path
        // afterwards.
        const std::string popupPath = top->Path();
        if (!path.empty() && !MenuPath::IsOrUnder(popupPath, path)) return false;
        // Off the stack before Close, so code resumed by the result no longer counts this popup as
        // open.
        popupStack.Pop();
        // Close completes the caller's task, whose code may run on at once: re-check everything.
        top->Close();
        if (!self) return true;
        NotifyPopupListeners(popupPath);
        EnableTopMenu();
    }
    // Listeners hear of the closing in either case; false only leaves out the path update.
    if (updateWidget && self) InternalUpdateWidget();
    return true;
}

void MenuManager::InternalBack() {
    if (popupStack.Count() == 0) {
        if (menuStack.empty()) {
            BackOnRoot();
            return;
        }
        const std::string top = menuStack.back();
        // A missing controller gives null here as well, and the entry is then popped normally.
        if (auto* handler = dynamic_cast<IBackOverride*>(ControllerFor(top))) {
            handler->Back(top);
            return;
        }
    } else if (auto* handler = dynamic_cast<IBackOverride*>(popupStack.Peek())) {
        handler->Back(std::string());
        return;
    }
    // The empty path matches whatever is on top.
    InternalPop(std::string(), true);
}

void MenuManager::InternalBackLoop() {
    Engine::Ref<MenuManager> self(this);
    // Ends once both stacks are empty, so this loop never reaches BackOnRoot.
    while (self && (!menuStack.empty() || popupStack.Count() != 0)) {
        const std::size_t before = menuStack.size() + popupStack.Count();
        InternalBack();
        // A back override that closes nothing would spin here for ever.
        if (!self || menuStack.size() + popupStack.Count() >= before) break;
    }
}

// ---- widgets ----

void MenuManager::InternalAddWidget(IWidget* widget) {
    if (widget) Widgets.emplace_back(widget);
}

void MenuManager::InternalRemoveWidget(IWidget* widget) {
    // Removes the first match only: a widget registered twice is still told once per change.
    auto it = std::find_if(Widgets.begin(), Widgets.end(),
                           [&](const Utility::InterfaceRef<IWidget>& w) { return w.Names(widget); });
    if (it != Widgets.end()) Widgets.erase(it);
}

std::vector<Utility::InterfaceRef<IWidget>> MenuManager::LiveWidgets() {
    std::erase_if(Widgets, [](const Utility::InterfaceRef<IWidget>& w) { return !w; });
    // Returned as a copy, so widgets may add or remove others while being told; a widget added
    // meanwhile is first told in the next round.
    return Widgets;
}

void MenuManager::InternalUpdateWidget() {
    const std::string path = CurrentPath();
    // A widget may destroy another while it is told: each is checked again just before.
    for (const auto& widget : LiveWidgets()) {
        if (IWidget* w = widget.Get()) w->OnMenuChanged(path);
    }
}

void MenuManager::NotifyMenuListeners(const std::string& path) {
    for (const auto& widget : LiveWidgets()) {
        // The cast yields null both for a widget destroyed during this round and for one that does
        // not listen to menus.
        if (auto* listener = dynamic_cast<IMenuListener*>(widget.Get())) listener->OnMenuClosed(path);
    }
}

void MenuManager::NotifyPopupListeners(const std::string& path) {
    for (const auto& widget : LiveWidgets()) {
        if (auto* listener = dynamic_cast<IPopupListener*>(widget.Get())) listener->OnPopupClosed(path);
    }
}

// ---- popups ----

std::shared_ptr<Engine::ObjectTemplate> MenuManager::LoadPopupTemplate(const std::string& path) {
    const std::string_view root = MenuPath::Root(path);
    // A single segment such as "confirm" gives "menu/confirmPopup"; "shop/buy" gives
    // "menu/shop/buyPopup", next to the menu it belongs to.
    const bool oneSegment = root.size() == path.size();
    const std::string folder = oneSegment ? std::string("menu") : "menu/" + std::string(root);
    const std::string name = std::string(MenuPath::Last(path)) + "Popup";
    auto popupTemplate =
        ResourceManager::Load<Engine::ObjectTemplate>(ResourceManager::AssetSource::Resource, folder, name);
    if (!popupTemplate) Engine::Log::Error("popup " + path + ": no template " + folder + "/" + name);
    return popupTemplate;
}

Engine::GameObject& MenuManager::CreatePopup(const Engine::ObjectTemplate& popupTemplate) {
    // Besides stopping touches, this sets the menu's disabled flag, so a fade still running cannot
    // hand them back when it ends.
    DisableTopMenu();
    Engine::GameObject& object = Engine::Instantiate(popupTemplate, &transform());
    object.transform().SetParent(nullptr);
    // Above every menu, also one first made while the popup is open (ties go to the newer canvas).
    if (auto* canvas = object.GetComponent<Engine::UI::Canvas>(); canvas && canvas->sortingOrder < kPopupSortingOrder)
        canvas->sortingOrder = kPopupSortingOrder;
    return object;
}

void MenuManager::AbandonPopup(Engine::GameObject& object, const std::string& path) {
    Engine::Log::Error("popup " + path + ": its template has no popup of the requested result type");
    Engine::Runtime::Current().Destroy(object);
    EnableTopMenu();
}

void MenuManager::DisableTopMenu() {
    // A popup can open with no menu beneath it; there is nothing to disable then.
    if (menuStack.empty()) return;
    const std::string top = menuStack.back();
    if (IMenuController* controller = ControllerFor(top)) controller->Disable(top);
}

void MenuManager::EnableTopMenu() {
    if (menuStack.empty()) return;
    const std::string top = menuStack.back();
    if (IMenuController* controller = ControllerFor(top)) controller->Enable(top);
}

}  // namespace Quillfen::Menu
