// The one menu manager of a scene: opens menus by path, keeps the stack of open menu paths and the
// popup stack, hides and unhides the menus beneath, answers the back action, and tells every
// registered widget the current path. Scene managers derive from it and add their own start-up.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/menu/IMenuController.h"
#include "framework/menu/IPopupController.h"
#include "framework/menu/IWidget.h"
#include "framework/menu/MenuData.h"
#include "framework/menu/PopupStack.h"
#include "framework/utility/InterfaceRef.h"

namespace Engine {
class Camera;
}

namespace Quillfen::Menu {

class MenuManager : public Engine::Behaviour {
public:
    // A popup's canvas draws at least at this sorting order, above the menus (which keep theirs
    // below it) and under the loading screen.
    static constexpr int kPopupSortingOrder = 500;

    // Static operations: each forwards to the Internal one of the current scene's manager. With
    // no manager they log an error and do nothing (empty results).
    static IMenuController* Show(const std::string& path, const MenuData& data = {});
    // The popup's result task; an empty task (not Valid()) when no popup could be opened.
    template <class T = int>
    static Engine::Task<T> ShowPopup(const std::string& path, const MenuData& data = {});
    static void PushMenu(const std::string& path, bool hidePrevious);
    static bool Pop(const std::string& path = {}, bool updateWidget = true);
    static void UpdateWidget();
    static void Back();
    static void BackLoop();
    static void EnableBackEscape();
    static void DisableBackEscape();
    static void AddWidget(IWidget* widget);
    static void RemoveWidget(IWidget* widget);
    // The manager of the current scene, or null.
    static MenuManager* Instance();
    // The camera the scene's menus are shown with (canvases here draw in screen space, so none
    // of them needs it handed over).
    Engine::Camera* UICamera() const { return uiCamera.Get(); }

    Engine::Ref<Engine::Camera> uiCamera;  // set by the scene

    // Instance operations.
    IMenuController* InternalShow(const std::string& path, const MenuData& data);
    template <class T = int>
    Engine::Task<T> InternalShowPopup(const std::string& path, const MenuData& data);
    void InternalPushMenu(const std::string& path, bool hidePrevious);
    bool InternalPop(const std::string& path, bool updateWidget);
    void InternalUpdateWidget();
    void InternalBack();
    void InternalBackLoop();
    void InternalEnableBackEscape() { canBackEscape = true; }
    void InternalDisableBackEscape() { canBackEscape = false; }
    void InternalAddWidget(IWidget* widget);
    void InternalRemoveWidget(IWidget* widget);

    // State, for screens and tools.
    const std::vector<std::string>& MenuStack() const { return menuStack; }
    // The path widgets are told now: the top menu, or empty.
    std::string CurrentPath() const { return menuStack.empty() ? std::string() : menuStack.back(); }
    std::size_t PopupCount() const { return popupStack.Count(); }
    // The shown popup, or null.
    IPopupController<>* TopPopup() const { return popupStack.Count() ? popupStack.Peek() : nullptr; }
    bool CanBackEscape() const { return canBackEscape; }
    // The controller that owns a root segment, once shown; null before.
    IMenuController* FindMenu(const std::string& root) const;
    std::size_t WidgetCount() const { return Widgets.size(); }

protected:
    // Hooks for the scene's manager; the base versions do nothing.
    virtual void OnAwake() {}
    virtual void OnUpdate() {}
    virtual void BackOnRoot() {}

    void Awake() final;
    // Tells the widgets the current path; a scene manager's own start step replaces this one.
    void Start() override;
    void Update() final;
    // A subclass that adds its own destroy step calls this one.
    void OnDestroy() override;

private:
    IMenuController* ControllerFor(const std::string& path) const;
    void NotifyMenuListeners(const std::string& path);
    void NotifyPopupListeners(const std::string& path);
    std::vector<Utility::InterfaceRef<IWidget>> LiveWidgets();
    // The popup's template, or null (logged).
    static std::shared_ptr<Engine::ObjectTemplate> LoadPopupTemplate(const std::string& path);
    // Detached to the scene root; the top menu stops taking touches.
    Engine::GameObject& CreatePopup(const Engine::ObjectTemplate& popupTemplate);
    // The opening failed after the top menu was disabled: give it its touches back.
    void AbandonPopup(Engine::GameObject& object, const std::string& path);
    void DisableTopMenu();
    void EnableTopMenu();
    static MenuManager* RequireInstance(const char* operation);

    std::map<std::string, Utility::InterfaceRef<IMenuController>, std::less<>> Menus;  // root -> its controller
    std::vector<Utility::InterfaceRef<IWidget>> Widgets;  // in registration order; duplicates allowed
    std::vector<std::string> menuStack;                   // open menu paths; back() is the top
    PopupStack popupStack;                                // open popups by priority
    bool canBackEscape = true;                            // false: the back key is ignored

    static Engine::Ref<MenuManager> instance;  // the manager of the current scene
};

template <class T>
Engine::Task<T> MenuManager::ShowPopup(const std::string& path, const MenuData& data) {
    MenuManager* manager = RequireInstance("ShowPopup");
    if (!manager) return {};
    return manager->InternalShowPopup<T>(path, data);
}

template <class T>
Engine::Task<T> MenuManager::InternalShowPopup(const std::string& path, const MenuData& data) {
    // The template is looked up before the top menu gives up its touches, so a missing one
    // changes nothing.
    std::shared_ptr<Engine::ObjectTemplate> popupTemplate = LoadPopupTemplate(path);
    if (!popupTemplate) return {};
    Engine::GameObject& object = CreatePopup(*popupTemplate);
    auto* popup = object.GetComponent<IPopupController<T>>();
    if (!popup) {
        AbandonPopup(object, path);
        return {};
    }
    Engine::Task<T> result = popup->Show(data);
    popupStack.Push(popup);
    InternalUpdateWidget();
    return result;
}

}  // namespace Quillfen::Menu
