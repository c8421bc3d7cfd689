// Drives the lobby's real menus in a headless runtime as a player would: a 1920 x 1080 screen, a
// menu manager, pointer presses at objects' screen positions and keys through the input system.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/menu/MenuManager.h"

namespace Zorvik::ScreenTests {

class ScreenDriver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    ScreenDriver() {
        rt->Module<Engine::UI::UISystem>().SetScreenSize({1920.0f, 1080.0f});
        rt->Module<Engine::InputSystem>();
    }

    // A scene manager for the menus; the first frame tells the widgets the root path.
    Quillfen::Menu::MenuManager& AddMenuManager() {
        auto& manager = Engine::GameObject::Create("MenuManager").AddComponent<Quillfen::Menu::MenuManager>();
        rt.Step(kFrame);
        return manager;
    }

    // Shows a menu and lets its transition finish.
    void Show(const std::string& path) {
        Quillfen::Menu::MenuManager::Show(path);
        rt.Seconds(0.6f, kFrame);
    }

    static Engine::Vector2 CentreOf(const Engine::GameObject& object) {
        return Engine::UI::RectTransform::Of(const_cast<Engine::GameObject&>(object)).ScreenRect().Center();
    }

    // A press and a release at the object's centre, a frame each.
    void Press(const Engine::GameObject& object) { PressAt(CentreOf(object)); }
    void PressAt(Engine::Vector2 at) {
        Input().QueuePointerDown(Engine::kMousePointerId, at);
        rt.Step(kFrame);
        Input().QueuePointerUp(Engine::kMousePointerId, at);
        rt.Step(kFrame);
    }
    void Down(Engine::Vector2 at) {
        Input().QueuePointerDown(Engine::kMousePointerId, at);
        rt.Step(kFrame);
    }
    void MoveTo(Engine::Vector2 at) {
        Input().QueuePointerMove(Engine::kMousePointerId, at);
        rt.Step(kFrame);
    }
    void Up(Engine::Vector2 at) {
        Input().QueuePointerUp(Engine::kMousePointerId, at);
        rt.Step(kFrame);
    }
    void Key(Engine::KeyCode key) {
        Input().QueueKeyDown(key);
        rt.Step(kFrame);
        Input().QueueKeyUp(key);
        rt.Step(kFrame);
    }
    void Type(const std::string& text) {
        Input().QueueText(text);
        rt.Step(kFrame);
    }

    Engine::InputSystem& Input() { return rt->Module<Engine::InputSystem>(); }
    // A named object anywhere under root, or null.
    static Engine::GameObject* Find(const Engine::GameObject& root, const std::string& name) {
        for (const auto& child : root.Children()) {
            if (child->Name() == name) return child.get();
            if (Engine::GameObject* found = Find(*child, name)) return found;
        }
        return nullptr;
    }

    Engine::Testing::TestRuntime rt;
};

}  // namespace Zorvik::ScreenTests
