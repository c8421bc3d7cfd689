// Keys that edit text, as the input module reports them to the selected object.
#pragma once

namespace Engine::UI {

enum class EditKey {
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Enter,
    Escape,
    Tab,
    SelectAll,
    Copy,
    Cut,
    Paste
};

// Held modifier keys.
struct EditModifiers {
    bool shift = false;
    bool control = false;
};

}  // namespace Engine::UI
