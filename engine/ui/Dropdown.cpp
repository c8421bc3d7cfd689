/*
 * Keeps a drop-down's chosen index and caption in step with its options, and opens and closes the
 * list of choices. Show builds a full-screen blocker and a list under the root canvas and
 * remembers them in blocker_ and list_; a click on a row goes through Pick to Set and then Hide,
 * and a click on the blocker goes straight to Hide. As these objects live outside the drop-down's
 * own tree, Hide must also run when the component is disabled or destroyed. Code that edits
 * options directly has to call RefreshShownValue afterwards.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIStyle.h"

namespace Engine::UI {
namespace {

constexpr int kBlockerOrder = 29999;  // over every screen
// Must stay above the blocker's order, or the blocker would catch the clicks meant for the rows.
constexpr int kListOrder = 30000;
constexpr float kListPadding = 8.0f;  // canvas units around the rows

std::shared_ptr<const Sprite> StyleSprite(const char* folder, const char* name) {
    return Runtime::Current().Resources().Load<Sprite>(folder, name);
}

GameObject& Child(const std::string& name, GameObject& parent) {
    GameObject& o = GameObject::Create(name, &parent.transform());
    RectTransform::Of(o);
    return o;
}

}  // namespace

// Clamps into the option range, so with three options 7 becomes 2 and -1 becomes 0. The caption is
// refreshed even when the index stays the same, as the option's text may have changed, but
// listeners hear only of a real change. Without options the value falls back to 0 silently.
void Dropdown::Set(int v, bool notify) {
    if (options.empty()) {
        value_ = 0;
        RefreshShownValue();
        return;
    }
    const int clamped = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value_) {
        RefreshShownValue();
        return;
    }
    value_ = clamped;
    // The value and the caption are up to date before listeners run, so a listener can read
    // either.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

// Resets the value without invoking onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Text* t = captionText.Get()) t->SetText(shown ? shown->text : std::string());
    if (Image* i = captionImage.Get()) {
        i->sprite = shown ? shown->image : nullptr;
        // Without a sprite the image would be drawn as a plain coloured box, so it is switched
        // off.
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    // Parented to the root canvas rather than to this object, so that a mask or layout around the
    // drop-down cannot clip or move the list.
    GameObject& root = const_cast<Canvas&>(canvas->RootCanvas()).gameObject();
    RectTransform& rootRect = RectTransform::Of(root);

    // A transparent sheet under the list: a press beside the list closes it.
    GameObject& blocker = Child("Dropdown Blocker", root);
    RectTransform::Of(blocker).Stretch();
    Canvas& blockerCanvas = blocker.AddComponent<Canvas>();
    blockerCanvas.overrideSorting = true;
    blockerCanvas.sortingOrder = kBlockerOrder;
    Image& sheet = blocker.AddComponent<Image>();
    sheet.color = Color::Clear();
    Button& close = blocker.AddComponent<Button>();
    close.transition = Selectable::Transition::None;
    close.onClick.Subscribe(*this, [this] { Hide(); });
    blocker_ = blocker;

    GameObject& list = Child("Dropdown List", root);
    Canvas& listCanvas = list.AddComponent<Canvas>();
    listCanvas.overrideSorting = true;
    listCanvas.sortingOrder = kListOrder;
    Image& panel = list.AddComponent<Image>();
    panel.sprite = StyleSprite(UIStyle::kSpriteFolder, UIStyle::kPanelLightSprite);
    panel.type = Image::Type::Sliced;
    list_ = list;

    // Under the drop-down, or above it when the screen ends first.
    const auto corners = RectTransform::Of(gameObject()).WorldCorners();
    // Converts the corners to the root's units, so the list matches the drop-down's width however
    // deeply it is nested. A corner that cannot be converted counts as the origin, and the width
    // never falls below 1.
    const auto bottomLeft = rootRect.ScreenToLocal(corners[0]).value_or(Vector2{});
    const auto topLeft = rootRect.ScreenToLocal(corners[1]).value_or(Vector2{});
    const auto bottomRight = rootRect.ScreenToLocal(corners[3]).value_or(Vector2{});
    const float width = std::max(1.0f, bottomRight.x - bottomLeft.x);
    const float height = itemHeight * static_cast<float>(options.size()) + 2 * kListPadding;
    RectTransform& listRect = RectTransform::Of(list);
    listRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    listRect.SetSizeDelta({width, height});
    const float rootBottom = rootRect.GetRect().y;
    // With six rows of 50 the height is 316. If the drop-down's bottom is at -300 and the root's
    // at -540, the list would end at -616, so it opens upwards from the top left corner instead.
    if (bottomLeft.y - height < rootBottom) {
        listRect.SetPivot({0, 0});
        listRect.SetAnchoredPosition(topLeft);
    } else {
        listRect.SetPivot({0, 1});
        listRect.SetAnchoredPosition(bottomLeft);
    }

    const float fontSize = listFontSize > 0 ? listFontSize : (captionText ? captionText->fontSize : UIStyle::kFontSize);
    const auto rowSprite = StyleSprite(UIStyle::kSpriteFolder, UIStyle::kRoundedSprite);
    const auto tick = StyleSprite(UIStyle::kIconFolder, "Check");
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        GameObject& row = Child("Item " + std::to_string(i), list);
        RectTransform& rowRect = RectTransform::Of(row);
        rowRect.SetAnchors({0, 1}, {1, 1});
        rowRect.SetPivot({0.5f, 1});
        rowRect.SetSizeDelta({-2 * kListPadding, itemHeight});
        // Rows are placed by hand, downwards from the list's top: with an itemHeight of 50 the
        // first starts at -8 and the third at -108.
        rowRect.SetAnchoredPosition({0, -kListPadding - itemHeight * static_cast<float>(i)});
        Image& back = row.AddComponent<Image>();
        back.sprite = rowSprite;
        back.type = Image::Type::Sliced;
        back.color = UIStyle::kAccent;
        Button& pick = row.AddComponent<Button>();
        // Zero alpha hides the row's background until the pointer is over it or presses it.
        pick.colors.normalColor = Color(1, 1, 1, 0);
        pick.colors.selectedColor = Color(1, 1, 1, 0);
        pick.colors.highlightedColor = Color(1, 1, 1, 0.35f);
        pick.colors.pressedColor = Color(1, 1, 1, 0.6f);
        pick.RefreshVisuals();
        // The index is captured by value, so each row keeps its own. If options shrink while the
        // list is open, Set clamps it.
        pick.onClick.Subscribe(*this, [this, i] { Pick(i); });

        GameObject& mark = Child("Item Checkmark", row);
        RectTransform& markRect = RectTransform::Of(mark);
        markRect.SetAnchors({0, 0.5f}, {0, 0.5f});
        markRect.SetSizeDelta({itemHeight * 0.6f, itemHeight * 0.6f});
        // With a centred pivot the mark spans 0.15 to 0.75 of itemHeight, and the label starts at
        // 0.9, clear of it.
        markRect.SetAnchoredPosition({itemHeight * 0.45f, 0});
        Image& markImage = mark.AddComponent<Image>();
        markImage.sprite = tick;
        markImage.color = UIStyle::kText;
        markImage.raycastTarget = false;
        // Each row has a mark but only the current one shows it. The list is built afresh on every
        // Show, so marks need no later update.
        markImage.SetEnabled(i == value_);

        GameObject& label = Child("Item Label", row);
        RectTransform::Of(label).Stretch(itemHeight * 0.9f, 0, 12, 0);
        Text& text = label.AddComponent<Text>();
        text.SetText(options[i].text);
        text.fontSize = fontSize;
        text.color = UIStyle::kText;
        text.alignment = TextAnchor::MiddleLeft;
        text.raycastTarget = false;
    }
}

// Does nothing harmful when the list is closed: both handles are then empty and are simply cleared
// again.
void Dropdown::Hide() {
    Runtime& runtime = Runtime::Current();
    if (GameObject* l = list_.Get()) runtime.Destroy(*l);
    if (GameObject* b = blocker_.Get()) runtime.Destroy(*b);
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::Pick(int index) {
    // Listeners run while the list is still open. Picking the current row sends no event but still
    // closes the list.
    Set(index, true);
    Hide();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace Engine::UI
