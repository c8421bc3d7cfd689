/*
 * Turns one frame of platform and input state into calls on the UI and the event system. The
 * screen size is passed on before any pointer event, then come pointers, wheel, typed text,
 * editing keys and shortcuts, in that order. Whether the platform's text input stays on is asked
 * last, once all of these have been delivered.
 */
#include "engine/ui/InputBridge.h"

#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {
namespace {

struct KeyMap {
    KeyCode key;
    EditKey edit;
};

constexpr KeyMap kKeys[] = {
    {KeyCode::Backspace, EditKey::Backspace}, {KeyCode::Delete, EditKey::Delete}, {KeyCode::LeftArrow, EditKey::Left},
    {KeyCode::RightArrow, EditKey::Right},    {KeyCode::UpArrow, EditKey::Up},    {KeyCode::DownArrow, EditKey::Down},
    {KeyCode::Home, EditKey::Home},           {KeyCode::End, EditKey::End},       {KeyCode::Return, EditKey::Enter},
    {KeyCode::KeypadEnter, EditKey::Enter},   {KeyCode::Escape, EditKey::Escape}, {KeyCode::Tab, EditKey::Tab},
};

// Looked up only while a control key is held.
constexpr KeyMap kShortcuts[] = {
    {KeyCode::A, EditKey::SelectAll},
    {KeyCode::C, EditKey::Copy},
    {KeyCode::X, EditKey::Cut},
    {KeyCode::V, EditKey::Paste},
};

}  // namespace

void InputBridge::PollInput() {
    UISystem& ui = runtime_.Module<UISystem>();
    if (const Platform* platform = runtime_.FindModule<Platform>()) {
        const Vector2 size{static_cast<float>(platform->Width()), static_cast<float>(platform->Height())};
        // A zero width or height is not passed on, and an unchanged size is not set again.
        if (size.x > 0 && size.y > 0 && !(size == ui.ScreenSize())) ui.SetScreenSize(size);
    }
    InputSystem* input = runtime_.FindModule<InputSystem>();
    // The screen size has been updated by now even when there is no input module.
    if (!input) return;
    EventSystem& events = runtime_.Module<EventSystem>();

    for (const PointerEvent& e : input->PointerEvents()) {
        // Only the left mouse button presses; the other buttons leave the UI alone.
        if (e.kind == PointerKind::Mouse && e.button != 0 &&
            (e.phase == Engine::PointerPhase::Began || e.phase == Engine::PointerPhase::Ended)) {
            continue;
        }
        switch (e.phase) {
            case Engine::PointerPhase::Began:
                events.InjectPointer(e.id, UI::PointerPhase::Down, e.position);
                break;
            case Engine::PointerPhase::Moved:
                events.InjectPointer(e.id, UI::PointerPhase::Move, e.position);
                break;
            case Engine::PointerPhase::Ended:
                events.InjectPointer(e.id, UI::PointerPhase::Up, e.position);
                break;
            case Engine::PointerPhase::Canceled:
                events.InjectPointer(e.id, UI::PointerPhase::Cancel, e.position);
                break;
            case Engine::PointerPhase::Stationary:
                break;
        }
    }
    // The wheel has no pointer event of its own, so it is injected at the current mouse position.
    const Vector2 wheel = input->MouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) events.InjectScroll(input->MousePosition(), wheel);

    // Text goes in before the keys: a letter and Backspace from the same frame insert the letter,
    // then delete it.
    if (!input->InputString().empty()) events.InjectText(input->InputString());
    EditModifiers mods;
    mods.shift = input->GetKey(KeyCode::LeftShift) || input->GetKey(KeyCode::RightShift);
    mods.control = input->GetKey(KeyCode::LeftControl) || input->GetKey(KeyCode::RightControl);
    for (const KeyMap& k : kKeys) {
        if (input->GetKeyDown(k.key)) events.InjectKey(k.edit, mods);
    }
    if (mods.control) {
        for (const KeyMap& k : kShortcuts) {
            if (input->GetKeyDown(k.key)) events.InjectKey(k.edit, mods);
        }
    }
    // Asked after the injections, so a focus change they have made already counts in this frame.
    input->SetTextInputActive(events.WantsTextInput());
}

}  // namespace Engine::UI
