// The pieces the lobby's menu templates are made of, in one look: menu canvases, pages, panels,
// titles, labels, framework buttons, tabs, toggles and sliders, placed on a 1920 x 1080 layout.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Image;
class Slider;
class Text;
}  // namespace Engine::UI

namespace Quillfen::Input {
class Button;
class TabButton;
class ToggleButton;
}  // namespace Quillfen::Input

namespace Zorvik::Content {

class ScreenKit {
public:
    ScreenKit() = delete;

    static constexpr Engine::Color kBackdrop = Engine::Color::FromBytes(10, 14, 22, 235);
    static constexpr Engine::Color kPanel = Engine::Color::FromBytes(27, 35, 51, 245);
    static constexpr Engine::Color kCard = Engine::Color::FromBytes(44, 56, 80, 245);
    static constexpr Engine::Color kAccent = Engine::Color::FromBytes(60, 195, 195);
    static constexpr Engine::Color kGold = Engine::Color::FromBytes(242, 190, 40);
    static constexpr Engine::Color kText = Engine::Color::FromBytes(240, 244, 248);
    static constexpr Engine::Color kMuted = Engine::Color::FromBytes(150, 162, 182);
    static constexpr Engine::Color kWarning = Engine::Color::FromBytes(236, 96, 80);
    static constexpr float kTitleSize = 56.0f;  // canvas units
    static constexpr float kBodySize = 32.0f;

    // A menu's root: its own screen canvas with a canvas group and the fade transition.
    static void MenuRoot(Engine::GameObject& root, int sortingOrder);
    // A page of a tabbed menu, stretched over its parent with its own canvas and group.
    static Engine::GameObject& Page(Engine::GameObject& parent, const std::string& name);
    // A rectangle anchored at anchor (0..1) with its centre at offset, optionally painted.
    static Engine::GameObject& Rect(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                    Engine::Vector2 offset, Engine::Vector2 size);
    // A rounded panel or card.
    static Engine::UI::Image& Panel(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                    Engine::Vector2 offset, Engine::Vector2 size, Engine::Color color = kPanel);
    // A label in a rectangle.
    static Engine::UI::Text& Label(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                   Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                                   float fontSize = kBodySize,
                                   Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleLeft);
    // The bold title line at the top of a panel.
    static Engine::UI::Text& Title(Engine::GameObject& panel, const std::string& text);
    // A raised framework button with a centred label.
    static Quillfen::Input::Button& Button(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                           Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size);
    // A tab of a tab group carrying path, with a centred label.
    static Quillfen::Input::TabButton& Tab(Engine::GameObject& group, const std::string& path, const std::string& text,
                                           Engine::Vector2 offset, Engine::Vector2 size);
    // An on/off switch showing "ON" or "OFF".
    static Quillfen::Input::ToggleButton& Switch(Engine::GameObject& parent, const std::string& name,
                                                 Engine::Vector2 anchor, Engine::Vector2 offset);
    // A horizontal slider over min..max.
    static Engine::UI::Slider& Slider(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                      Engine::Vector2 offset, float width, float min, float max);
};

}  // namespace Zorvik::Content
