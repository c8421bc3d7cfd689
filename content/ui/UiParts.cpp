/*
 * Supplies the building blocks that screens are assembled from. Most helpers create a child under
 * the given parent, place it through its RectTransform, add the components and return a reference
 * or a small struct of raw pointers into the new objects. Box is the base of several others. It
 * skips its Image for a colour with zero alpha, and helpers that pass kClear build on that by
 * adding their own Image or Text to the same object.
 */
#include "content/ui/UiParts.h"

#include "content/ui/TintButtonView.h"
#include "framework/input/Button.h"
#include "framework/menu/transition/TransitionFade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Controls.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIStyle.h"

namespace Zorvik::Content {

// Creates its own object, whereas MenuRoot fits similar components to a root that already exists.
Engine::GameObject& UiParts::Canvas(const std::string& name, int sortingOrder, Engine::Transform* parent) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent);
    Engine::UI::RectTransform::Of(object);
    object.AddComponent<Engine::UI::CanvasScaler>();
    object.AddComponent<Engine::UI::Canvas>().sortingOrder = sortingOrder;
    object.AddComponent<Engine::UI::GraphicRaycaster>();
    return object;
}

// Both anchors are the same point, so size is the real width and height, and offset is the
// distance from that point. Anchor {1, 0} with offset {-145, 145} puts a box's centre 145 units
// left of and above the parent's lower right corner.
Engine::GameObject& UiParts::Box(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                 Engine::Vector2 offset, Engine::Vector2 size, Engine::Color color) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
    auto& rect = Engine::UI::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    // Callers that fetch the Image afterwards must pass a colour with some alpha, or they get
    // none.
    if (color.a > 0.0f) object.AddComponent<Engine::UI::Image>().color = color;
    return object;
}

Engine::GameObject& UiParts::Fill(Engine::GameObject& parent, const std::string& name, Engine::Color color) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
    Engine::UI::RectTransform::Of(object).Stretch();
    // Added even for a transparent colour, unlike in Box, so callers may count on the Image being
    // there.
    object.AddComponent<Engine::UI::Image>().color = color;
    return object;
}

// The text goes on a child of its own, because the parent often carries an Image already. It
// ignores the pointer, so a click on the words reaches the parent.
Engine::UI::Text& UiParts::Label(Engine::GameObject& parent, const std::string& text, float fontSize) {
    Engine::GameObject& object = Engine::GameObject::Create("Label", &parent.transform());
    Engine::UI::RectTransform::Of(object).Stretch();
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.alignment = Engine::UI::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

}  // namespace Zorvik::Content

namespace Zorvik::Content {

namespace {

Engine::UI::TextAnchor AnchorOf(UiParts::Align align) {
    switch (align) {
        case UiParts::Align::Left:
            return Engine::UI::TextAnchor::MiddleLeft;
        case UiParts::Align::Right:
            return Engine::UI::TextAnchor::MiddleRight;
        case UiParts::Align::Center:
            break;
    }
    // Serves Center and also any value outside the enumerators, so the function returns an anchor
    // on every path.
    return Engine::UI::TextAnchor::MiddleCenter;
}

// A white rounded sprite tinted to colour, nine-sliced so corners stay round at any size.
Engine::UI::Image& Rounded(Engine::GameObject& object, Engine::Color color) {
    // Adds a new Image, so the object should not have one yet.
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.sprite = Engine::UI::Controls::StyleSprite(Engine::UI::UIStyle::kRoundedSprite);
    image.type = Engine::UI::Image::Type::Sliced;
    image.color = color;
    return image;
}

}  // namespace

// Layers two rounded shapes: the rim at full size in the edge colour and a body inset by 6 on each
// side. A 600 x 400 panel gets a body of 588 x 388, and the strip left around it reads as a
// border. The rim is returned, so content added to it later comes after the body and lies on top.
Engine::GameObject& UiParts::Panel(Engine::GameObject& parent, const std::string& name, Engine::Vector2 offset,
                                   Engine::Vector2 size) {
    Engine::GameObject& rim = Box(parent, name, {0.5f, 0.5f}, offset, size, ScreenPalette::kClear);
    Rounded(rim, ScreenPalette::kPanelEdge);
    Engine::GameObject& body = Engine::GameObject::Create("Body", &rim.transform());
    Engine::UI::RectTransform::Of(body).Stretch(6, 6, 6, 6);
    // Only the rim takes the pointer, which covers the body's area too.
    Rounded(body, ScreenPalette::kPanel).raycastTarget = false;
    return rim;
}

// Expects the rim that Panel returns, since the insets below are chosen to match its border of 6.
Engine::UI::Text& UiParts::Title(Engine::GameObject& panel, const std::string& text) {
    Engine::GameObject& strip = Engine::GameObject::Create("Title", &panel.transform());
    auto& rect = Engine::UI::RectTransform::Of(strip);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // The anchors span the panel's width, so the x value is a difference: -12 leaves 6 on each
    // side, or 588 units in a panel of 600. The y anchors coincide, so the second value is the
    // real height.
    rect.SetSizeDelta({-12.0f, ScreenPalette::kTitleHeight});
    rect.SetAnchoredPosition({0.0f, -6.0f});
    Rounded(strip, ScreenPalette::kHeader).raycastTarget = false;
    auto& label = Label(strip, text, ScreenPalette::kTitleSize);
    label.color = ScreenPalette::kTextDark;
    return label;
}

// Makes the engine's own kind of button. The touch slot of the result is null, and in
// TouchButton's result the engine button slot is null instead, so callers must use the pointer
// that fits the helper they called.
ScreenButton UiParts::Button(Engine::GameObject& parent, const std::string& name, const std::string& text,
                             Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size, bool primary) {
    Engine::GameObject& object = Box(parent, name, anchor, offset, size, ScreenPalette::kClear);
    auto& image = Rounded(object, primary ? ScreenPalette::kButton : ScreenPalette::kButtonSecondary);
    auto& button = object.AddComponent<Engine::UI::Button>();
    // The tint transition recolours this graphic, so the label keeps its own colour.
    button.targetGraphic = image;
    button.transition = Engine::UI::Selectable::Transition::ColorTint;
    auto& label = Label(object, text, ScreenPalette::kButtonSize);
    label.color = primary ? ScreenPalette::kTextDark : ScreenPalette::kText;
    return {&object, &button, nullptr, &image, &label};
}

ScreenButton UiParts::TouchButton(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                  Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size, bool primary) {
    Engine::GameObject& object = Box(parent, name, anchor, offset, size, ScreenPalette::kClear);
    const Engine::Color tint = primary ? ScreenPalette::kButton : ScreenPalette::kButtonSecondary;
    auto& image = Rounded(object, tint);
    auto& view = object.AddComponent<TintButtonView>();
    view.image = &image;
    view.normal = tint;
    // Three quarters of each channel with the alpha unchanged, so a channel of 0.8 drops to 0.6
    // and the button darkens without turning see-through.
    view.pressed = Engine::Color{tint.r * 0.75f, tint.g * 0.75f, tint.b * 0.75f, tint.a};
    view.disabled = ScreenPalette::kButtonDisabled;
    auto& touch = object.AddComponent<Quillfen::Input::Button>();
    auto& label = Label(object, text, ScreenPalette::kButtonSize);
    label.color = primary ? ScreenPalette::kTextDark : ScreenPalette::kText;
    return {&object, nullptr, &touch, &image, &label};
}

// Each call adds the components afresh, so a root should pass through here once.
void UiParts::MenuRoot(Engine::GameObject& root, int sortingOrder) {
    Engine::UI::RectTransform::Of(root);
    root.AddComponent<Engine::UI::CanvasScaler>();
    root.AddComponent<Engine::UI::Canvas>().sortingOrder = sortingOrder;
    root.AddComponent<Engine::UI::GraphicRaycaster>();
    root.AddComponent<Engine::UI::CanvasGroup>();
    root.AddComponent<Quillfen::Menu::Transition::TransitionFade>();
}

// Index counts from zero at the parent's top edge. With a height of 60, row 2 starts 120 below the
// top and is 56 tall, so it ends at 176 and leaves a gap of 4 before row 3 at 180.
ScreenRow UiParts::ListRow(Engine::GameObject& parent, const std::string& name, int index, float height) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
    auto& rect = Engine::UI::RectTransform::Of(object);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height - 4.0f});
    rect.SetAnchoredPosition({0.0f, -static_cast<float>(index) * height});
    auto& background = object.AddComponent<Engine::UI::Image>();
    background.color = index % 2 == 0 ? ScreenPalette::kRow : ScreenPalette::kRowAlt;
    // The anchor, offset and width passed here are placeholders that the three calls below
    // replace.
    auto& left =
        TextAt(object, "Left", "", {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, height}, ScreenPalette::kBodySize, Align::Left);
    auto& leftRect = Engine::UI::RectTransform::Of(left.gameObject());
    // The column covers the left 60 percent of the row. Being 32 narrower and shifted by 8, the
    // text is inset by 24 on the outer side and 8 on the inner: in a row of 1000 it runs from 24
    // to 592.
    leftRect.SetAnchors({0.0f, 0.0f}, {0.6f, 1.0f});
    leftRect.SetSizeDelta({-32.0f, 0.0f});
    leftRect.SetAnchoredPosition({8.0f, 0.0f});
    auto& right =
        TextAt(object, "Right", "", {1.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, height}, ScreenPalette::kBodySize, Align::Right);
    auto& rightRect = Engine::UI::RectTransform::Of(right.gameObject());
    // Mirrors the left column, so in the same row the text runs from 608 to 976 and the two never
    // touch.
    rightRect.SetAnchors({0.6f, 0.0f}, {1.0f, 1.0f});
    rightRect.SetSizeDelta({-32.0f, 0.0f});
    rightRect.SetAnchoredPosition({-8.0f, 0.0f});
    return {&object, &background, &left, &right};
}

// Puts the Text on the placed object itself and not on a stretched child as Label does, so size is
// the text's own area.
Engine::UI::Text& UiParts::TextAt(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                  Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size, float fontSize,
                                  Align align, Engine::Color color) {
    Engine::GameObject& object = Box(parent, name, anchor, offset, size, ScreenPalette::kClear);
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.alignment = AnchorOf(align);
    label.color = color;
    label.raycastTarget = false;
    return label;
}

Engine::UI::Text& UiParts::ScrollingText(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                         Engine::Vector2 offset, Engine::Vector2 size, const std::string& text) {
    Engine::GameObject& viewport = Box(parent, name, anchor, offset, size, ScreenPalette::kRowAlt);
    // Cuts off whatever part of the content lies outside the viewport.
    viewport.AddComponent<Engine::UI::RectMask2D>();
    Engine::GameObject& content = Engine::GameObject::Create("Content", &viewport.transform());
    auto& contentRect = Engine::UI::RectTransform::Of(content);
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot on the top edge, extra height extends downwards and the first line stays in
    // place.
    contentRect.SetPivot({0.5f, 1.0f});
    // Leaves 20 units free on each side. The height of 600 is a starting value that the size
    // fitter replaces.
    contentRect.SetSizeDelta({-40.0f, 600.0f});
    contentRect.SetAnchoredPosition({0.0f, -20.0f});
    auto& label = content.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.fontSize = 32.0f;
    label.color = ScreenPalette::kText;
    // Leaves the pointer to the viewport, which carries the scroll component.
    label.raycastTarget = false;
    // The content grows with its text, so the scroll view can clamp to it.
    content.AddComponent<Engine::UI::ContentSizeFitter>().verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = viewport.AddComponent<Engine::UI::ScrollRect>();
    scroll.content = &contentRect;
    scroll.horizontal = false;
    scroll.movementType = Engine::UI::ScrollRect::MovementType::Clamped;
    // Returned so the caller can change the text later; the fitter then adapts the height that
    // scrolling is clamped to.
    return label;
}

}  // namespace Zorvik::Content
