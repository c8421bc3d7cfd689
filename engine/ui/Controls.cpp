/*
 * Builds each control as a small tree of objects and returns the component that callers work with.
 * A builder starts from CreateUIObject, adds graphics and children, takes sprites from the
 * resource registry through StyleSprite or Icon, and then hands the finished parts to the
 * control's component. That hand-over comes near the end because the refresh calls there need the
 * parts already in place. The sizes are starting values that a caller can change through the
 * object's RectTransform. Decorative graphics turn raycastTarget off, so that pointer hits go to
 * the control's own background.
 */
#include "engine/ui/Controls.h"

#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIStyle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {

// Reads from the folder under which DefaultSprites::Register files its widget sprites; names from
// the icon table belong to Icon instead.
std::shared_ptr<const Sprite> Controls::StyleSprite(const std::string& name) {
    return Runtime::Current().Resources().Load<Sprite>(UIStyle::kSpriteFolder, name);
}

std::shared_ptr<const Sprite> Controls::Icon(const std::string& name) {
    return Runtime::Current().Resources().Load<Sprite>(UIStyle::kIconFolder, name);
}

GameObject& Controls::CreateUIObject(const std::string& name, GameObject* parent) {
    GameObject& o = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    // The result is dropped: the call is made so that the object has its RectTransform before
    // anything is added to it.
    RectTransform::Of(o);
    return o;
}

// Keep sortingOrder below 29999. An open Dropdown puts its blocker at 29999 and its list at 30000,
// and both have to lie over every screen.
Canvas& Controls::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject& o = CreateUIObject(name, nullptr);
    o.AddComponent<CanvasScaler>();
    Canvas& canvas = o.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    o.AddComponent<GraphicRaycaster>();
    return canvas;
}

Image& Controls::CreatePanel(GameObject& parent, const std::string& name) {
    GameObject& o = CreateUIObject(name, &parent);
    RectTransform::Of(o).SetSizeDelta({800, 600});
    Image& image = o.AddComponent<Image>();
    image.sprite = StyleSprite(UIStyle::kPanelSprite);
    image.type = Image::Type::Sliced;
    return image;
}

Image& Controls::CreateImage(GameObject& parent, const std::string& name, std::shared_ptr<const Sprite> sprite) {
    GameObject& o = CreateUIObject(name, &parent);
    Image& image = o.AddComponent<Image>();
    image.sprite = std::move(sprite);
    // Tests the member, since the parameter has been moved from and is empty by now. Without a
    // sprite there is no native size to take, so the rect keeps the size it was created with.
    if (image.sprite) image.SetNativeSize();
    return image;
}

Text& Controls::CreateText(GameObject& parent, const std::string& text, float fontSize, const std::string& name) {
    GameObject& o = CreateUIObject(name, &parent);
    // The height follows the font size once, here: a size of 30 gives a box 48 high. Changing
    // fontSize on the returned label later does not run this again, so the caller has to resize
    // the box too.
    RectTransform::Of(o).SetSizeDelta({400, fontSize * 1.6f});
    Text& label = o.AddComponent<Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = UIStyle::kText;
    // Text lets the pointer through to the control behind it. A caller whose label should take
    // clicks must turn this back on, as CreateToggle does.
    label.raycastTarget = false;
    return label;
}

namespace {

// Shared by the text and icon buttons, which differ only in what lies on top. The image has to be
// the button's own background, as it becomes the graphic whose sprite is swapped.
void StyleButton(Button& button, Image& image) {
    image.sprite = Controls::StyleSprite(UIStyle::kButtonNormal);
    image.type = Image::Type::Sliced;
    button.targetGraphic = image;
    button.transition = Selectable::Transition::SpriteSwap;
    button.spriteState.highlightedSprite = Controls::StyleSprite(UIStyle::kButtonHighlighted);
    button.spriteState.pressedSprite = Controls::StyleSprite(UIStyle::kButtonPressed);
    button.spriteState.selectedSprite = nullptr;
    button.spriteState.disabledSprite = Controls::StyleSprite(UIStyle::kButtonDisabled);
    // Comes last because the state can only be shown correctly once the target graphic, the
    // transition and the state sprites are all set.
    button.RefreshVisuals();
}

}  // namespace

Button& Controls::CreateButton(GameObject& parent, const std::string& label, const std::string& name) {
    GameObject& o = CreateUIObject(name, &parent);
    RectTransform::Of(o).SetSizeDelta({320, UIStyle::kButtonHeight});
    Image& image = o.AddComponent<Image>();
    Button& button = o.AddComponent<Button>();
    StyleButton(button, image);
    Text& text = CreateText(o, label, UIStyle::kFontSize, "Text");
    // Replaces the size that CreateText chose. The unequal vertical insets, 6 and 0, put the
    // label's centre 3 units off the button's middle; the glyph in CreateIconButton has the same
    // offset, from 20 and 14.
    RectTransform::Of(text.gameObject()).Stretch(12, 6, 12, 0);
    text.alignment = TextAnchor::MiddleCenter;
    text.richText = true;
    return button;
}

Button& Controls::CreateIconButton(GameObject& parent, const std::string& icon, const std::string& name) {
    // An empty name is derived from the icon, so "Play" gives an object called "PlayButton".
    GameObject& o = CreateUIObject(name.empty() ? icon + "Button" : name, &parent);
    RectTransform::Of(o).SetSizeDelta({UIStyle::kButtonHeight, UIStyle::kButtonHeight});
    Image& image = o.AddComponent<Image>();
    Button& button = o.AddComponent<Button>();
    StyleButton(button, image);
    GameObject& glyph = CreateUIObject("Icon", &o);
    RectTransform::Of(glyph).Stretch(18, 20, 18, 14);
    Image& iconImage = glyph.AddComponent<Image>();
    iconImage.sprite = Icon(icon);
    // The insets take 36 units off the width and 34 off the height of a square button, so the
    // glyph's rect is not square. Keeping the aspect stops the square icon from being stretched.
    iconImage.preserveAspect = true;
    iconImage.color = UIStyle::kText;
    iconImage.raycastTarget = false;
    return button;
}

Toggle& Controls::CreateToggle(GameObject& parent, const std::string& label, const std::string& name) {
    GameObject& o = CreateUIObject(name, &parent);
    RectTransform::Of(o).SetSizeDelta({360, 56});
    Toggle& toggle = o.AddComponent<Toggle>();

    GameObject& box = CreateUIObject("Background", &o);
    RectTransform& boxRect = RectTransform::Of(box);
    // Anchor and pivot both sit at the middle of the left edge, so the box stays there, vertically
    // centred, whatever size the toggle gets.
    boxRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    boxRect.SetPivot({0, 0.5f});
    boxRect.SetSizeDelta({48, 48});
    Image& background = box.AddComponent<Image>();
    background.sprite = StyleSprite(UIStyle::kToggleBox);
    background.type = Image::Type::Sliced;

    GameObject& mark = CreateUIObject("Checkmark", &box);
    RectTransform::Of(mark).Stretch(4, 4, 4, 4);
    Image& check = mark.AddComponent<Image>();
    check.sprite = StyleSprite(UIStyle::kCheckmark);
    check.raycastTarget = false;

    Text& text = CreateText(o, label, UIStyle::kFontSize, "Label");
    // The label starts 64 units in: the 48 of the box plus a gap of 16. Change the two together.
    RectTransform::Of(text.gameObject()).Stretch(64, 0, 0, 0);
    text.alignment = TextAnchor::MiddleLeft;
    text.raycastTarget = true;  // the label toggles too

    toggle.targetGraphic = background;
    toggle.graphic = check;
    // State and check mark start out in agreement: the toggle is off and its mark is hidden. No
    // listener is told of this first value.
    toggle.SetIsOnWithoutNotify(false);
    check.SetEnabled(false);
    return toggle;
}

Slider& Controls::CreateSlider(GameObject& parent, const std::string& name) {
    GameObject& o = CreateUIObject(name, &parent);
    RectTransform::Of(o).SetSizeDelta({480, 48});
    Slider& slider = o.AddComponent<Slider>();

    GameObject& track = CreateUIObject("Background", &o);
    RectTransform::Of(track).Stretch(0, 10, 0, 10);
    Image& trackImage = track.AddComponent<Image>();
    trackImage.sprite = StyleSprite(UIStyle::kSliderTrack);
    trackImage.type = Image::Type::Sliced;

    GameObject& fillArea = CreateUIObject("Fill Area", &o);
    // At the default height of 48 the track is 28 high and the fill area 20, which leaves 4 units
    // of track visible around the fill.
    RectTransform::Of(fillArea).Stretch(4, 14, 4, 14);
    GameObject& fill = CreateUIObject("Fill", &fillArea);
    RectTransform::Of(fill).Stretch();
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.sprite = StyleSprite(UIStyle::kSliderFill);
    fillImage.type = Image::Type::Sliced;
    fillImage.raycastTarget = false;

    GameObject& handleArea = CreateUIObject("Handle Slide Area", &o);
    // The inset is half the handle's width of 48, so the handle's centre can reach both ends of
    // this area without the handle leaving the slider. At the default width of 480 the centre
    // travels 432 units, from 24 to 456.
    RectTransform::Of(handleArea).Stretch(24, 0, 24, 0);
    GameObject& handle = CreateUIObject("Handle", &handleArea);
    RectTransform& handleRect = RectTransform::Of(handle);
    handleRect.SetSizeDelta({48, 0});
    Image& handleImage = handle.AddComponent<Image>();
    handleImage.sprite = StyleSprite(UIStyle::kSliderHandle);
    handleImage.preserveAspect = true;

    slider.fillRect = RectTransform::Of(fill);
    slider.handleRect = handleRect;
    slider.targetGraphic = handleImage;
    // Needs fillRect and handleRect, so it runs after both are assigned.
    slider.UpdateVisuals();
    // The fill runs from the track's start to the handle's centre.
    return slider;
}

InputField& Controls::CreateInputField(GameObject& parent, const std::string& placeholder, const std::string& name) {
    GameObject& o = CreateUIObject(name, &parent);
    RectTransform::Of(o).SetSizeDelta({560, UIStyle::kFieldHeight});
    Image& back = o.AddComponent<Image>();
    back.sprite = StyleSprite(UIStyle::kInputField);
    back.type = Image::Type::Sliced;

    GameObject& area = CreateUIObject("Text Area", &o);
    RectTransform::Of(area).Stretch(18, 8, 18, 8);
    // Hint and typed text fill the same area with the same alignment and font size, so typing
    // starts exactly where the hint stood.
    Text& hint = CreateText(area, placeholder, UIStyle::kFontSize, "Placeholder");
    RectTransform::Of(hint.gameObject()).Stretch();
    hint.alignment = TextAnchor::MiddleLeft;
    hint.color = UIStyle::kTextMuted;
    hint.richText = false;
    Text& text = CreateText(area, "", UIStyle::kFontSize, "Text");
    RectTransform::Of(text.gameObject()).Stretch();
    text.alignment = TextAnchor::MiddleLeft;
    text.color = UIStyle::kTextDark;

    InputField& field = o.AddComponent<InputField>();
    field.targetGraphic = back;
    field.textComponent = text;
    field.placeholder = hint;
    // Runs after the text and the placeholder are wired, so that both can reflect the empty start
    // value.
    field.SetTextWithoutNotify("");
    return field;
}

Dropdown& Controls::CreateDropdown(GameObject& parent, const std::vector<std::string>& options,
                                   const std::string& name) {
    GameObject& o = CreateUIObject(name, &parent);
    RectTransform::Of(o).SetSizeDelta({480, UIStyle::kFieldHeight});
    Image& back = o.AddComponent<Image>();
    back.sprite = StyleSprite(UIStyle::kInputField);
    back.type = Image::Type::Sliced;

    Text& caption = CreateText(o, "", UIStyle::kFontSize, "Label");
    RectTransform::Of(caption.gameObject()).Stretch(20, 0, 72, 0);
    caption.alignment = TextAnchor::MiddleLeft;
    caption.color = UIStyle::kTextDark;

    GameObject& arrow = CreateUIObject("Arrow", &o);
    RectTransform& arrowRect = RectTransform::Of(arrow);
    arrowRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    arrowRect.SetSizeDelta({40, 40});
    // The caption keeps 72 units clear on the right, and 36 is the middle of that strip.
    arrowRect.SetAnchoredPosition({-36, 0});
    Image& arrowImage = arrow.AddComponent<Image>();
    arrowImage.sprite = Icon("ArrowDown");
    arrowImage.color = UIStyle::kTextDark;
    arrowImage.raycastTarget = false;

    Dropdown& dropdown = o.AddComponent<Dropdown>();
    dropdown.targetGraphic = back;
    dropdown.captionText = caption;
    // AddOptions ends by writing the shown option into captionText, so the caption must be
    // assigned first. An empty list leaves the caption blank.
    dropdown.AddOptions(options);
    return dropdown;
}

ScrollRect& Controls::CreateScrollView(GameObject& parent, const std::string& name) {
    GameObject& o = CreateUIObject(name, &parent);
    RectTransform::Of(o).SetSizeDelta({640, 480});
    Image& back = o.AddComponent<Image>();
    back.sprite = StyleSprite(UIStyle::kPanelLightSprite);
    back.type = Image::Type::Sliced;
    ScrollRect& scroll = o.AddComponent<ScrollRect>();

    GameObject& viewport = CreateUIObject("Viewport", &o);
    RectTransform::Of(viewport).Stretch(8, 8, 8, 8);
    viewport.AddComponent<RectMask2D>();
    // The viewport itself must be a hit target so drags between rows reach the scroll view.
    Image& hit = viewport.AddComponent<Image>();
    hit.color = Color::Clear();

    GameObject& content = CreateUIObject("Content", &viewport);
    RectTransform& contentRect = RectTransform::Of(content);
    // Anchored along the viewport's top edge with the pivot at the top, so the content takes the
    // viewport's width and grows downwards as rows are added, with the first row staying in place.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    contentRect.SetAnchoredPosition({0, 0});
    VerticalLayoutGroup& rows = content.AddComponent<VerticalLayoutGroup>();
    rows.childControlWidth = true;
    // Rows get their width from the group but keep their own height, so whoever adds a row must
    // give it one.
    rows.childControlHeight = false;
    rows.childForceExpandWidth = true;
    rows.childForceExpandHeight = false;
    rows.spacing = 8;
    rows.padding = {8, 8, 8, 8};
    ContentSizeFitter& fitter = content.AddComponent<ContentSizeFitter>();
    // Sets the content's height from its rows. Five rows of 100 need 500 + 4 * 8 + 2 * 8 = 548
    // units; the default viewport shows 480 - 16 = 464, so 84 units are left to scroll.
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    scroll.content = contentRect;
    scroll.viewport = RectTransform::Of(viewport);
    scroll.horizontal = false;
    return scroll;
}

}  // namespace Engine::UI
