/*
 * Feeds the input system and the platform from SDL. Each Pump first brings SDL's text input in
 * line with what the input system wants, then polls until the queue is empty and passes every
 * event to Handle. Handle queues keys, text, mouse and touch on the input system, and records
 * closing and resizing in the Outcome that Pump returns. Positions leave here as drawable pixels
 * counted from the bottom-left. The finger table outlives a single Pump, because a touch usually
 * spans many of them.
 */
#include "engine/platform/SdlEventPump.h"

#include "engine/platform/SdlLibrary.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/platform/SdlWindow.h"

namespace Engine {
namespace {

// Works on the key's symbol, which follows the keyboard layout, not on its physical position. The
// range tests need KeyCode to number the same keys consecutively in the same order: SDLK_c lies 2
// past SDLK_a and so becomes KeyCode::A + 2. A key with no match gives None, which Handle drops.
KeyCode KeyFromSdl(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    // SDL numbers the keypad 1 to 9 and then 0, so keypad 0 falls outside this run and has its own
    // case below.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sym - SDLK_KP_1));
    }
    switch (sym) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // a device's back button
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// SDL counts left, middle, right as 1, 2, 3, while the input system gets left, right, middle as 0,
// 1, 2, so subtracting one would swap two buttons. Side buttons give -1, which Handle skips.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Window points (origin top-left) to drawable pixels (origin bottom-left).
Vector2 ToScreen(const SdlWindow& window, float x, float y) {
    // A window reporting a zero size would otherwise cause a division by zero below.
    const int pw = std::max(1, window.PointWidth());
    const int ph = std::max(1, window.PointHeight());
    const float sx = static_cast<float>(window.DrawableWidth()) / static_cast<float>(pw);
    const float sy = static_cast<float>(window.DrawableHeight()) / static_cast<float>(ph);
    // For a 1280x720 point window with a 2560x1440 drawable both scales are 2, so the mouse at
    // (100, 50) becomes (200, 1440 - 100) = (200, 1340).
    return {x * sx, static_cast<float>(window.DrawableHeight()) - y * sy};
}

}  // namespace

SdlEventPump::Outcome SdlEventPump::Pump(const SdlWindow& window) {
    const SdlLibrary& sdl = window.Sdl();
    // SDL is told only when the wanted state differs from the one last sent. This comes before
    // polling, so the events drained below are read with the new state already requested.
    if (input_.TextInputActive() != textActive_) {
        textActive_ = input_.TextInputActive();
        if (textActive_) {
            sdl.StartTextInput();
        } else {
            sdl.StopTextInput();
        }
    }
    // Handle only ever sets these flags, so several resizes in one drain are reported once.
    Outcome outcome;
    SDL_Event event;
    while (sdl.PollEvent(&event)) Handle(event, window, outcome);
    return outcome;
}

// Gives a finger its pointer number, which is its slot in fingers_. With create, an unknown finger
// takes the lowest free slot: ids 7 and 9 become pointers 0 and 1, and if 7 lifts and 12 lands, 12
// becomes pointer 0 while 9 stays 1. Without create, an unknown finger gives -1.
int SdlEventPump::FingerIndex(std::int64_t fingerId, bool create) {
    // Slots hold fingerId + 1 so that 0 marks a free slot.
    const std::int64_t key = fingerId + 1;
    // The search for an existing slot comes first even with create, so a finger never holds two
    // slots.
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == key) return static_cast<int>(i);
    }
    if (!create) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == 0) {
            fingers_[i] = key;
            return static_cast<int>(i);
        }
    }
    // Reached only when every slot is taken, so the table grows to the largest number of fingers
    // held at once.
    fingers_.push_back(key);
    return static_cast<int>(fingers_.size() - 1);
}

// Zeroes the slot instead of erasing it, since erasing would renumber the fingers after it in
// mid-touch. An unknown finger changes nothing.
void SdlEventPump::ReleaseFinger(std::int64_t fingerId) {
    const int index = FingerIndex(fingerId, false);
    if (index >= 0) fingers_[static_cast<std::size_t>(index)] = 0;
}

void SdlEventPump::Handle(const SDL_Event& event, const SdlWindow& window, Outcome& outcome) {
    switch (event.type) {
        case SDL_QUIT:
            outcome.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != window.Id()) break;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) outcome.resized = true;
            // Keys and buttons may be let go while another window has the focus, so whatever is
            // held is released now and cannot stay stuck.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.QueueReleaseAll();
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) outcome.quit = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyFromSdl(event.key.keysym.sym);
            // Auto-repeat downs of a held key are passed on as well, so one up may follow several
            // downs.
            if (key != KeyCode::None) input_.QueueKey(key, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            input_.QueueText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            // Marks a mouse event that SDL made from a touch; the finger cases below already
            // report that touch.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input_.QueueMouseMove(
                ToScreen(window, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButton(event.button.button);
            if (button < 0) break;
            input_.QueueMouseButton(
                button, event.type == SDL_MOUSEBUTTONDOWN,
                ToScreen(window, static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        }
        case SDL_MOUSEWHEEL:
            input_.QueueScroll({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window from the top-left, so they
            // scale straight to the drawable without ToScreen: (0.25, 0.25) on 1920x1080 becomes
            // (480, 810).
            const float x = event.tfinger.x * static_cast<float>(window.DrawableWidth());
            const float y = (1.0f - event.tfinger.y) * static_cast<float>(window.DrawableHeight());
            const bool down = event.type == SDL_FINGERDOWN;
            // Only a touch-down may claim a slot; a move or lift of a finger whose start was not
            // seen is dropped.
            const int index = FingerIndex(event.tfinger.fingerId, down);
            if (index < 0) break;
            const PointerPhase phase =
                down ? PointerPhase::Began : (event.type == SDL_FINGERUP ? PointerPhase::Ended : PointerPhase::Moved);
            input_.QueueTouch(index, phase, {x, y});
            // Freed only after Ended is queued, so the lift still carries the finger's number and
            // the next finger down can reuse it.
            if (event.type == SDL_FINGERUP) ReleaseFinger(event.tfinger.fingerId);
            break;
        }
        default:
            break;
    }
}

}  // namespace Engine
