// Pieces the lobby's templates share on top of the game's screen parts: a menu canvas root, a
// touch button wired for a controller, the loading overlay and a rounded plate.
#pragma once

#include <string>

#include "content/ui/UiParts.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Quillfen::Input {
class Button;
}

namespace Zorvik::Menu {
class LoadingController;
}

namespace Zorvik::Content {

class LobbyParts {
public:
    LobbyParts() = delete;

    // Sorting orders of the lobby's canvases (popups draw above them all, in the framework's popup order).
    static constexpr int kBackgroundOrder = 0;
    static constexpr int kHomeOrder = 5;
    static constexpr int kMenuOrder = 10;
    static constexpr int kHeaderOrder = 30;
    static constexpr float kHeaderHeight = 120.0f;  // canvas units

    // The shared touch button's framework button.
    static Quillfen::Input::Button* Touch(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                          Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                                          bool primary = true);
    // A plate that raises the framework's touch events through T (a Button subclass), with no
    // look of its own: the caller adds its view.
    template <class T>
    static T& TouchButton(Engine::GameObject& parent, const std::string& name, const std::string& text,
                          Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size, bool primary = true);
    // A rounded plate of a colour (no label), hit-testable unless told otherwise.
    static Engine::GameObject& Plate(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                     Engine::Vector2 offset, Engine::Vector2 size, Engine::Color color,
                                     bool hitTarget = false);
    // The spinner: a dim layer over the parent (or just the wheel when dim is false), hidden.
    static Menu::LoadingController& Spinner(Engine::GameObject& parent, bool dim);
};

}  // namespace Zorvik::Content

#include "content/screens/lobby/LobbyParts.inl"
