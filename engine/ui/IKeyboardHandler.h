// Implemented by behaviours that take typed text and editing keys while they are selected.
#pragma once

#include <string_view>

#include "engine/ui/EditKey.h"

namespace Engine::UI {

class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    // Text typed (UTF-8), after the platform's keyboard layout and composition.
    virtual void OnTextInput(std::string_view text) = 0;
    virtual void OnKeyDown(EditKey key, EditModifiers modifiers) = 0;
    // True while the handler wants text (the platform shows its text input then).
    virtual bool WantsText() const = 0;
};

}  // namespace Engine::UI
