/*
 * Creates the widgets the menu templates are assembled from and returns references to them, so
 * callers can adjust or wire them further. Most pieces start from Rect, which creates a child and
 * places it, and then add graphics and behaviour on top. Windows, touch buttons and menu roots are
 * passed on to UiParts, which keeps one look across the screens. Nothing is remembered between
 * calls; the objects live in the tree under the parent given.
 */
#include "content/screens/settings/ScreenKit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIStyle.h"
#include "framework/input/Button.h"
#include "framework/input/TabButton.h"
#include "framework/input/TabButtonView.h"
#include "framework/input/ToggleButton.h"
#include "framework/input/ToggleButtonViewText.h"
#include "framework/menu/transition/TransitionFade.h"
#include "screens/common/LoadingController.h"

namespace Zorvik::Content {

namespace {

using Engine::UI::Controls;
using Engine::UI::UIStyle;

// Slicing keeps the sprite's corners at their own size while the middle stretches, so one sprite
// serves rectangles of any shape.
Engine::UI::Image& SlicedImage(Engine::GameObject& object, const char* sprite, Engine::Color color) {
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.sprite = Controls::StyleSprite(sprite);
    image.type = Engine::UI::Image::Type::Sliced;
    image.color = color;
    return image;
}

// Fills the parent apart from small margins, so the text follows the size of the tab or switch it
// sits on. It is no raycast target, which leaves touches to the control beneath.
Engine::UI::Text& CentredLabel(Engine::GameObject& parent, const std::string& text, float size, Engine::Color color) {
    Engine::GameObject& object = Engine::GameObject::Create("Label", &parent.transform());
    Engine::UI::RectTransform::Of(object).Stretch(8, 4, 8, 0);
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = Engine::UI::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

}  // namespace

void ScreenKit::MenuRoot(Engine::GameObject& root, int sortingOrder) { UiParts::MenuRoot(root, sortingOrder); }

// Adds no raycaster: a page that needs its own gets one from the caller, as the history pages do.
Engine::GameObject& ScreenKit::Page(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject& page = Engine::GameObject::Create(name, &parent.transform());
    Engine::UI::RectTransform::Of(page).Stretch();
    page.AddComponent<Engine::UI::Canvas>();
    page.AddComponent<Engine::UI::CanvasGroup>();
    return page;
}

// Both anchors are the same point, so the object does not stretch with its parent and size is its
// real size. With anchor {0.5, 1} and offset {0, -140} the centre lies 140 below the middle of the
// parent's top edge. The object has no graphic until a caller adds one.
Engine::GameObject& ScreenKit::Rect(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                    Engine::Vector2 offset, Engine::Vector2 size) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
    auto& rect = Engine::UI::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

// Returns the image rather than the object, so callers can go on to change its look.
Engine::UI::Image& ScreenKit::Panel(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                    Engine::Vector2 offset, Engine::Vector2 size, Engine::Color color) {
    Engine::GameObject& object = Rect(parent, name, anchor, offset, size);
    return SlicedImage(object, UIStyle::kRoundedSprite, color);
}

// Sets the standard text colour. Callers wanting another assign it through the returned reference,
// as the muted captions and gold headings of the profile do.
Engine::UI::Text& ScreenKit::Label(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                   Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size, float fontSize,
                                   Engine::UI::TextAnchor alignment) {
    Engine::GameObject& object = Rect(parent, name, anchor, offset, size);
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = kText;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

Engine::GameObject& ScreenKit::Window(Engine::GameObject& parent, const std::string& name, Engine::Vector2 offset,
                                      Engine::Vector2 size, const std::string& title) {
    Engine::GameObject& window = UiParts::Panel(parent, name, offset, size);
    // Skipping the strip leaves the top of the window free for a heading of the caller's own.
    if (!title.empty()) UiParts::Title(window, title);
    return window;
}

Quillfen::Input::Button& ScreenKit::Button(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                           Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                                           bool primary) {
    // TouchButton returns several parts of the button; only the framework's touch component is
    // passed on.
    return *UiParts::TouchButton(parent, name, text, anchor, offset, size, primary).touch;
}

// The path serves twice: it is the tab's key and part of its object name, so "overview" gives
// "Tab_overview". Paths should therefore differ within a group.
Quillfen::Input::TabButton& ScreenKit::Tab(Engine::GameObject& group, const std::string& path, const std::string& text,
                                           Engine::Vector2 offset, Engine::Vector2 size) {
    Engine::GameObject& object = Rect(group, "Tab_" + path, {0.5f, 0.5f}, offset, size);
    auto& image = SlicedImage(object, UIStyle::kButtonNormal, Engine::Color::White());
    // The view is given the image and a sprite for each of the four states before the tab button
    // itself is added. The selected state borrows the highlighted button sprite.
    auto& view = object.AddComponent<Quillfen::Input::TabButtonView>();
    view.image = &image;
    view.normalSprite = Controls::StyleSprite(UIStyle::kButtonNormal);
    view.pressedSprite = Controls::StyleSprite(UIStyle::kButtonPressed);
    view.selectedSprite = Controls::StyleSprite(UIStyle::kButtonHighlighted);
    view.disabledSprite = Controls::StyleSprite(UIStyle::kButtonDisabled);
    auto& tab = object.AddComponent<Quillfen::Input::TabButton>();
    tab.path = path;
    // With no text the tab stays bare, and the caller can put its own content on it.
    if (!text.empty()) CentredLabel(object, text, kBodySize, kText);
    return tab;
}

// The size is fixed, so callers choose only the place. The normal sprite and "OFF" are the
// starting look; the view holds the sprites and words for the two states, with the disabled sprite
// standing for off.
Quillfen::Input::ToggleButton& ScreenKit::Switch(Engine::GameObject& parent, const std::string& name,
                                                 Engine::Vector2 anchor, Engine::Vector2 offset) {
    Engine::GameObject& object = Rect(parent, name, anchor, offset, {180.0f, UIStyle::kButtonHeight});
    auto& image = SlicedImage(object, UIStyle::kButtonNormal, Engine::Color::White());
    auto& label = CentredLabel(object, "OFF", kBodySize, kText);
    auto& view = object.AddComponent<Quillfen::Input::ToggleButtonViewText>();
    view.image = &image;
    view.trueSprite = Controls::StyleSprite(UIStyle::kButtonHighlighted);
    view.falseSprite = Controls::StyleSprite(UIStyle::kButtonDisabled);
    view.label = &label;
    view.trueText = "ON";
    view.falseText = "OFF";
    return object.AddComponent<Quillfen::Input::ToggleButton>();
}

// The caller should add the spinner after the content it is to cover, since it becomes the last
// child at that moment.
Menu::LoadingController& ScreenKit::Spinner(Engine::GameObject& parent) {
    constexpr int kDots = 8;
    constexpr float kRadius = 56.0f;  // canvas units
    constexpr float kSpeed = 300.0f;  // degrees per second
    Engine::GameObject& cover = Engine::GameObject::Create("Loading", &parent.transform());
    Engine::UI::RectTransform::Of(cover).Stretch();
    cover.AddComponent<Engine::UI::Image>().color = {0.0f, 0.0f, 0.0f, 0.35f};
    Engine::GameObject& wheel = Rect(cover, "Wheel", {0.5f, 0.5f}, {}, {150.0f, 150.0f});
    for (int i = 0; i < kDots; ++i) {
        // Sine for x and cosine for y start the ring at the top and run clockwise: dot 0 is at (0,
        // 56) and dot 2, a quarter turn on, at (56, 0). The dots reach 56 + 13 = 69 from the
        // centre, inside the wheel's half width of 75.
        const float angle = 6.2831853f * static_cast<float>(i) / kDots;
        Engine::GameObject& dot = Rect(wheel, "Dot" + std::to_string(i), {0.5f, 0.5f},
                                       {kRadius * std::sin(angle), kRadius * std::cos(angle)}, {26.0f, 26.0f});
        auto& image = dot.AddComponent<Engine::UI::Image>();
        image.sprite = Controls::StyleSprite(UIStyle::kCircle);
        // Opacity falls by 0.11 a dot, from 1 for dot 0 to 0.23 for dot 7, which gives the wheel
        // its fading tail. With more than 10 dots the value would drop below zero, so the step has
        // to shrink if kDots grows.
        image.color = {kGold.r, kGold.g, kGold.b, 1.0f - 0.11f * static_cast<float>(i)};
        image.raycastTarget = false;
    }
    auto& spinner = cover.AddComponent<Menu::LoadingController>();
    // The controller gets the wheel and not the cover, so the dimming stays still while the dots
    // turn. At 300 degrees per second a full turn takes 1.2 seconds.
    spinner.loadingRectTr = &Engine::UI::RectTransform::Of(wheel);
    spinner.rotSpeed = kSpeed;
    // Hidden last, once everything is wired; the cover has to be made active for the wheel to
    // show.
    cover.SetActive(false);
    return spinner;
}

// The current value is not set here, so a caller that needs a certain start value sets it
// afterwards, when the range is in place.
Engine::UI::Slider& ScreenKit::Slider(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                      Engine::Vector2 offset, float width, float min, float max) {
    Engine::UI::Slider& slider = Controls::CreateSlider(parent, name);
    auto& rect = Engine::UI::RectTransform::Of(slider.gameObject());
    rect.SetAnchors(anchor, anchor);
    // Only the width is the caller's; the height stays as CreateSlider made it.
    rect.SetSizeDelta({width, rect.SizeDelta().y});
    rect.SetAnchoredPosition(offset);
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    return slider;
}

}  // namespace Zorvik::Content
