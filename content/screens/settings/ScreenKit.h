// The pieces the lobby's menu templates are made of, in one look: menu canvases, pages, panels,
// titles, labels, framework buttons, tabs, toggles and sliders, placed on a 1920 x 1080 layout.
#pragma once

#include <string>

#include "content/ui/UiParts.h"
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

namespace Zorvik::Menu {
class LoadingController;
}

namespace Zorvik::Content {

class ScreenKit {
public:
    ScreenKit() = delete;

    // The shared palette of the game's screens.
    static constexpr Engine::Color kBackdrop = ScreenPalette::kBackdrop;
    static constexpr Engine::Color kPanel = ScreenPalette::kPanel;
    static constexpr Engine::Color kCard = ScreenPalette::kRow;
    static constexpr Engine::Color kGold = ScreenPalette::kAccent;
    static constexpr Engine::Color kText = ScreenPalette::kText;
    static constexpr Engine::Color kMuted = ScreenPalette::kTextMuted;
    static constexpr Engine::Color kWarning = ScreenPalette::kBad;
    static constexpr float kTitleSize = ScreenPalette::kTitleSize;  // canvas units
    static constexpr float kBodySize = ScreenPalette::kBodySize;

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
    // A window of the shared look centred at offset, with a title strip unless title is empty.
    static Engine::GameObject& Window(Engine::GameObject& parent, const std::string& name, Engine::Vector2 offset,
                                      Engine::Vector2 size, const std::string& title);
    // A framework touch button of the shared look with a centred label; primary ones are amber.
    static Quillfen::Input::Button& Button(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                           Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                                           bool primary = true);
    // A tab of a tab group carrying path, with a centred label.
    static Quillfen::Input::TabButton& Tab(Engine::GameObject& group, const std::string& path, const std::string& text,
                                           Engine::Vector2 offset, Engine::Vector2 size);
    // An on/off switch showing "ON" or "OFF".
    static Quillfen::Input::ToggleButton& Switch(Engine::GameObject& parent, const std::string& name,
                                                 Engine::Vector2 anchor, Engine::Vector2 offset);
    // A busy overlay over the whole parent: a dimmed cover with a turning wheel, hidden at first.
    static Menu::LoadingController& Spinner(Engine::GameObject& parent);
    // A horizontal slider over min..max.
    static Engine::UI::Slider& Slider(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                      Engine::Vector2 offset, float width, float min, float max);
};

}  // namespace Zorvik::Content
