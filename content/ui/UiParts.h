// Builds the pieces the screens are made of: boxes, labels and canvases on a 1920 x 1080 layout,
// and the shared screen parts (palette, panel, title, button, list row) that give every screen of
// the game one look. A change of style is an edit here.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Quillfen::Input {
class Button;
}

namespace Zorvik::Content {

// The colours of the game's screens (on top of the toolkit's UIStyle look).
struct ScreenPalette {
    static constexpr Engine::Color kBackdrop = Engine::Color::FromBytes(6, 10, 18, 170);      // dims the scene
    static constexpr Engine::Color kPanel = Engine::Color::FromBytes(22, 30, 46, 236);        // window body
    static constexpr Engine::Color kPanelEdge = Engine::Color::FromBytes(245, 190, 40);       // amber rim
    static constexpr Engine::Color kHeader = Engine::Color::FromBytes(245, 190, 40);          // title strip
    static constexpr Engine::Color kRow = Engine::Color::FromBytes(38, 50, 74, 235);          // list row
    static constexpr Engine::Color kRowAlt = Engine::Color::FromBytes(30, 40, 60, 235);       // every other row
    static constexpr Engine::Color kHud = Engine::Color::FromBytes(10, 14, 24, 180);          // HUD plates
    static constexpr Engine::Color kText = Engine::Color::FromBytes(240, 244, 248);           // body text
    static constexpr Engine::Color kTextDark = Engine::Color::FromBytes(20, 24, 34);          // on amber
    static constexpr Engine::Color kTextMuted = Engine::Color::FromBytes(150, 162, 182);      // captions
    static constexpr Engine::Color kAccent = Engine::Color::FromBytes(245, 190, 40);          // amber
    static constexpr Engine::Color kGood = Engine::Color::FromBytes(90, 220, 120);            // bonus, success
    static constexpr Engine::Color kBad = Engine::Color::FromBytes(235, 70, 60);              // penalty, error
    static constexpr Engine::Color kButton = Engine::Color::FromBytes(245, 190, 40);          // primary button tint
    static constexpr Engine::Color kButtonSecondary = Engine::Color::FromBytes(70, 90, 124);  // other buttons
    static constexpr Engine::Color kButtonDisabled = Engine::Color::FromBytes(96, 102, 114);  // not interactable
    static constexpr Engine::Color kClear = Engine::Color{0.0f, 0.0f, 0.0f, 0.0f};

    // Sizes (canvas units on the 1920 x 1080 reference).
    static constexpr float kTitleSize = 56.0f;
    static constexpr float kBodySize = 34.0f;
    static constexpr float kCaptionSize = 26.0f;
    static constexpr float kButtonSize = 36.0f;   // button label
    static constexpr float kTitleHeight = 96.0f;  // title strip
    static constexpr float kRowHeight = 72.0f;
};

// A labelled button: the button a controller wires (the toolkit's button from Button, the
// framework's touch button from TouchButton), its image and its label.
struct ScreenButton {
    Engine::GameObject* object = nullptr;
    Engine::UI::Button* button = nullptr;
    Quillfen::Input::Button* touch = nullptr;
    Engine::UI::Image* image = nullptr;
    Engine::UI::Text* label = nullptr;
};

// A row of a list: its object, background and the left and right labels.
struct ScreenRow {
    Engine::GameObject* object = nullptr;
    Engine::UI::Image* background = nullptr;
    Engine::UI::Text* left = nullptr;
    Engine::UI::Text* right = nullptr;
};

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

    // A window: a rounded panel with an amber rim, centred at offset from the parent's centre.
    // Children go under the returned object.
    static Engine::GameObject& Panel(Engine::GameObject& parent, const std::string& name, Engine::Vector2 offset,
                                     Engine::Vector2 size);
    // The title strip along the top of a panel, with its label.
    static Engine::UI::Text& Title(Engine::GameObject& panel, const std::string& text);
    // A labelled button at offset from anchor; primary buttons are amber with dark text.
    static ScreenButton Button(Engine::GameObject& parent, const std::string& name, const std::string& text,
                               Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                               bool primary = true);
    // The same look as a framework touch button (ButtonDown / ButtonUp),
    // tinted darker while pressed and grey while its input is off.
    static ScreenButton TouchButton(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                    Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                                    bool primary = true);
    // Makes root a menu's root: its own screen canvas, a canvas group and the fade transition.
    static void MenuRoot(Engine::GameObject& root, int sortingOrder);
    // A list row of the given height; rows alternate their shade by index. Its top edge sits
    // index * height below the parent's top.
    static ScreenRow ListRow(Engine::GameObject& parent, const std::string& name, int index,
                             float height = ScreenPalette::kRowHeight);
    // A label placed at offset from anchor with its own size, aligned left, centre or right.
    enum class Align { Left, Center, Right };
    static Engine::UI::Text& TextAt(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                    Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                                    float fontSize, Align align = Align::Center,
                                    Engine::Color color = ScreenPalette::kText);
    // A clipped box of the given size whose text scrolls vertically inside it (terms, help).
    static Engine::UI::Text& ScrollingText(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                           Engine::Vector2 offset, Engine::Vector2 size, const std::string& text);
};

}  // namespace Zorvik::Content
