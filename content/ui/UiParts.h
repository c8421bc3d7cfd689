// Builds the pieces the screens are made of: boxes, labels and canvases on a 1920 x 1080 layout.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Text;
}

namespace Zorvik::Content {

class UiParts {
public:
    UiParts() = delete;

    // A screen canvas scaled from 1920 x 1080, drawn in sortingOrder.
    static Engine::GameObject& Canvas(const std::string& name, int sortingOrder, Engine::Transform* parent = nullptr);
    // A child rectangle anchored at anchor (0..1 of the parent) with its centre at offset from the
    // anchor (canvas units) and the given size; with an image of colour unless transparent.
    static Engine::GameObject& Box(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                   Engine::Vector2 offset, Engine::Vector2 size, Engine::Color color);
    // A rectangle stretched over the whole parent.
    static Engine::GameObject& Fill(Engine::GameObject& parent, const std::string& name, Engine::Color color);
    // A centred label over the whole parent.
    static Engine::UI::Text& Label(Engine::GameObject& parent, const std::string& text, float fontSize);
};

}  // namespace Zorvik::Content
