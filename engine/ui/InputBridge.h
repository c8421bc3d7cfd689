// Feeds the UI from the input system each frame, right after it polled: pointer events in order,
// the wheel, typed text and editing keys go to the event system; the window's size goes to the UI;
// the platform's text input is on while a text field has the focus.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace Engine::UI {

class InputBridge : public RuntimeModule {
public:
    static constexpr int kOrder = InputSystem::kOrder + 1;

    explicit InputBridge(Runtime& runtime) : runtime_(runtime) {}

    int Order() const override { return kOrder; }
    void PollInput() override;

private:
    Runtime& runtime_;
};

}  // namespace Engine::UI
