// Template part of LobbyParts.
#pragma once

#include "engine/core/GameObject.h"

namespace Zorvik::Content {

template <class T>
T& LobbyParts::TouchButton(Engine::GameObject& parent, const std::string& name, const std::string& text,
                           Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size, bool primary) {
    ScreenButton button = UiParts::Button(parent, name, text, anchor, offset, size, primary);
    return button.object->AddComponent<T>();
}

}  // namespace Zorvik::Content
