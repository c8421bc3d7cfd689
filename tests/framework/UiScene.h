// A headless UI tree for framework tests: one screen canvas, image elements placed on it, and
// pointer events routed through the real event system.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace FrameworkTests {

class UiScene {
public:
    static constexpr int kMouse = Engine::UI::EventSystem::kMouseId;

    UiScene() {
        Engine::UI::UISystem::Current().SetScreenSize({1280.0f, 720.0f});
        canvas = &Engine::GameObject::Create("canvas").AddComponent<Engine::UI::Canvas>();
    }

    // A 100 x 100 hit target centred at the canvas point (origin at the screen's centre).
    static Engine::GameObject& Element(const std::string& name, Engine::Transform& parent, Engine::Vector2 at = {}) {
        Engine::GameObject& object = Engine::GameObject::Create(name, &parent);
        auto& rect = Engine::UI::RectTransform::Of(object);
        rect.SetSizeDelta({100.0f, 100.0f});
        rect.SetAnchoredPosition(at);
        object.AddComponent<Engine::UI::Image>();
        return object;
    }
    Engine::GameObject& Element(const std::string& name, Engine::Vector2 at = {}) {
        return Element(name, canvas->transform(), at);
    }

    // Screen px of a canvas point (the canvas is unscaled at this screen size).
    static Engine::Vector2 Screen(Engine::Vector2 canvasPoint) { return canvasPoint + Engine::Vector2{640.0f, 360.0f}; }

    static void Down(Engine::Vector2 at, int pointer = kMouse) { Inject(pointer, Engine::UI::PointerPhase::Down, at); }
    static void Move(Engine::Vector2 at, int pointer = kMouse) { Inject(pointer, Engine::UI::PointerPhase::Move, at); }
    static void Up(Engine::Vector2 at, int pointer = kMouse) { Inject(pointer, Engine::UI::PointerPhase::Up, at); }
    // Press and release at one point.
    static void Tap(Engine::Vector2 at, int pointer = kMouse) {
        Down(at, pointer);
        Up(at, pointer);
    }
    // Whether some hit target under the canvas point takes touches now.
    static bool Touchable(Engine::Vector2 at) {
        return !Engine::UI::UISystem::Current().RaycastAll(Screen(at)).empty();
    }

    Engine::UI::Canvas* canvas = nullptr;

private:
    static void Inject(int pointer, Engine::UI::PointerPhase phase, Engine::Vector2 at) {
        Engine::UI::EventSystem::Current().InjectPointer(pointer, phase, Screen(at));
    }
};

}  // namespace FrameworkTests
