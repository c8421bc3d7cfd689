/*
 * Translates between key codes and their spelled names through one table indexed by the numeric
 * code: code to name is a bounds-checked lookup, name to code a linear search that gives back the
 * index.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace Engine {
namespace {

// Entries must stay in the enum's order, since position is the only link: Space is 5 there and
// "Space" is entry 5 here. A missing entry still compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",        "Backspace",
    "Tab",         "Return",
    "Escape",      "Space",
    "Delete",      "Insert",
    "Home",        "End",
    "PageUp",      "PageDown",
    "UpArrow",     "DownArrow",
    "RightArrow",  "LeftArrow",
    "Alpha0",      "Alpha1",
    "Alpha2",      "Alpha3",
    "Alpha4",      "Alpha5",
    "Alpha6",      "Alpha7",
    "Alpha8",      "Alpha9",
    "A",           "B",
    "C",           "D",
    "E",           "F",
    "G",           "H",
    "I",           "J",
    "K",           "L",
    "M",           "N",
    "O",           "P",
    "Q",           "R",
    "S",           "T",
    "U",           "V",
    "W",           "X",
    "Y",           "Z",
    "Keypad0",     "Keypad1",
    "Keypad2",     "Keypad3",
    "Keypad4",     "Keypad5",
    "Keypad6",     "Keypad7",
    "Keypad8",     "Keypad9",
    "KeypadEnter", "KeypadPlus",
    "KeypadMinus", "Minus",
    "Equals",      "Comma",
    "Period",      "Slash",
    "Semicolon",   "Quote",
    "LeftBracket", "RightBracket",
    "Backslash",   "BackQuote",
    "F1",          "F2",
    "F3",          "F4",
    "F5",          "F6",
    "F7",          "F8",
    "F9",          "F10",
    "F11",         "F12",
    "LeftShift",   "RightShift",
    "LeftControl", "RightControl",
    "LeftAlt",     "RightAlt",
};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    // A negative code turns into a huge unsigned index, so one comparison rejects both ends.
    const auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Starts at 1, so "None" finds no key.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
