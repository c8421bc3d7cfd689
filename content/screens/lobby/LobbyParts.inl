// Template part of LobbyParts.
#pragma once

#include "engine/core/GameObject.h"

namespace Zorvik::Content {

template <class T>
T& LobbyParts::TouchButton(Engine::GameObject& parent, const std::string& name, const std::string& text,
                           Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size, bool primary) {
    Engine::GameObject& object = Plate(parent, name, anchor, offset, size,
                                       primary ? ScreenPalette::kButton : ScreenPalette::kButtonSecondary, true);
    if (!text.empty()) UiParts::Label(object, text, ScreenPalette::kButtonSize);
    return object.AddComponent<T>();
}

}  // namespace Zorvik::Content
