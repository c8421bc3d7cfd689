// Player input for screen tests: taps at the centre of a UI object as the screen shows it, and
// the device back key.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Zorvik::Testing {

class ScreenTaps {
public:
    explicit ScreenTaps(Engine::Testing::TestRuntime& runtime, Engine::Vector2 screen = {1280.0f, 720.0f})
        : runtime_(runtime) {
        runtime_->Module<Engine::UI::UISystem>().SetScreenSize(screen);
    }

    static Engine::Vector2 CentreOf(const Engine::GameObject& object) {
        return Engine::UI::RectTransform::Of(const_cast<Engine::GameObject&>(object)).ScreenRect().Center();
    }
    // Press and release at the object's centre: whatever the screen has on top there gets it.
    void Tap(const Engine::GameObject& object) { TapAt(CentreOf(object)); }
    void TapAt(Engine::Vector2 at) {
        auto& events = runtime_->Module<Engine::UI::EventSystem>();
        events.InjectPointer(Engine::UI::EventSystem::kMouseId, Engine::UI::PointerPhase::Down, at);
        events.InjectPointer(Engine::UI::EventSystem::kMouseId, Engine::UI::PointerPhase::Up, at);
    }
    // Only the press (buttons that act on the press).
    void PressAt(Engine::Vector2 at) {
        runtime_->Module<Engine::UI::EventSystem>().InjectPointer(Engine::UI::EventSystem::kMouseId,
                                                                  Engine::UI::PointerPhase::Down, at);
    }
    void Release(Engine::Vector2 at) {
        runtime_->Module<Engine::UI::EventSystem>().InjectPointer(Engine::UI::EventSystem::kMouseId,
                                                                  Engine::UI::PointerPhase::Up, at);
    }
    // The back key goes down for one frame, then up.
    void Back() {
        auto& input = runtime_->Module<Engine::InputSystem>();
        input.QueueKeyDown(Engine::KeyCode::Escape);
        runtime_.Step();
        input.QueueKeyUp(Engine::KeyCode::Escape);
        runtime_.Step();
    }

private:
    Engine::Testing::TestRuntime& runtime_;
};

}  // namespace Zorvik::Testing
