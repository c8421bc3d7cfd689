/*
 * Edits a string of code points through two indexes, the selection's anchor and the caret, and
 * shows the result in a Text component. Typed and pasted characters go through Insert and whole
 * texts through Assign, and both ask Validate about each character. User edits end in Changed,
 * which refreshes the display, restarts the blink and notifies listeners. Activation remembers the
 * text for Escape, and deactivation reports the end of editing. Each returns at once if the field
 * is already in the wanted state, so selection callbacks and direct calls can lead to each other
 * without looping. LateUpdate keeps the caret object and the scroll in step with the text.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Engine::UI {
namespace {

// Allowed in e-mail addresses besides letters and digits; '@' and '.' have their own rules in
// Validate.
constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

// Plain ASCII ranges, independent of the locale: an accented letter is not a letter here.
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

double Now() { return Runtime::Current().Time().realtimeSinceStartup; }

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    EnsureSetUp();
}

// Does its work once, when the text component is known; caret_ marks it as done. ShowText,
// ActivateInputField and LateUpdate call it too, so a text component assigned after Awake is still
// picked up.
void InputField::EnsureSetUp() {
    Text* text = textComponent.Get();
    if (!text || caret_) return;
    // The field shows its text as typed: no markup, one line that scrolls, clipped to its box.
    text->richText = false;
    text->clipToRect = true;
    if (lineType == LineType::SingleLine) text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    GameObject* holder = text->gameObject().Parent();
    GameObject& caretObject = GameObject::Create(Name() + " Caret", holder ? &holder->transform() : nullptr);
    // Takes the text's place among the siblings, so the highlight comes under the text.
    caretObject.transform().SetSiblingIndex(text->transform().GetSiblingIndex());
    InputFieldCaret& caret = caretObject.AddComponent<InputFieldCaret>();
    caret.raycastTarget = false;
    caret.field = this;
    // Must be set before ShowText, which calls this method again: with caret_ still empty, each
    // call would create another caret object.
    caret_ = caret;
    SyncCaretRect();
    ShowText();
}

// The selection and caret quads combine the caret object's rectangle with the text's layout, so
// the two rectangles have to coincide.
void InputField::SyncCaretRect() {
    const Text* text = textComponent.Get();
    InputFieldCaret* caret = caret_.Get();
    if (!text || !caret) return;
    RectTransform& to = caret->rectTransform();
    const RectTransform& from = text->rectTransform();
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition());
}

void InputField::OnDisable() {
    // Ends the edit first, so a field disabled while focused still reports onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

std::string InputField::GetText() const { return RichText::EncodeUtf8(text_); }

// One mask character stands for each code point, so indexes into text_ also fit the shown text:
// five code points give five asterisks.
std::u32string InputField::DisplayText() const { return Masked() ? std::u32string(text_.size(), asteriskChar) : text_; }

// Expects the text without the selection about to be replaced, and the index where the character
// would go. With "-5" fully selected, a typed '-' is therefore judged against an empty text and
// accepted.
char32_t InputField::Validate(const std::u32string& text, int pos, char32_t c) const {
    // Drops control characters, tab included; a line feed passes in multi-line fields only.
    if (c < 0x20 && !(c == U'\n' && lineType == LineType::MultiLineNewline)) return 0;
    if (c == 0x7f) return 0;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return c;
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            if (IsDigit(c)) return c;
            // A minus goes in only at the start, and only if none is there: "5" with the caret at
            // 0 can become "-5".
            if (c == U'-' && pos == 0 && (text.empty() || text[0] != U'-')) return c;
            return 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return c;
            if (c == U'-' && pos == 0 && (text.empty() || text[0] != U'-')) return c;
            // One separator in total, whichever it is: "1.5" takes neither another dot nor a
            // comma.
            if ((c == U'.' || c == U',') && text.find(U'.') == std::u32string::npos &&
                text.find(U',') == std::u32string::npos) {
                return c;
            }
            return 0;
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
        case ContentType::Name:
            // Code points above ASCII pass unchecked, so accented and non-Latin names can be
            // typed.
            if (IsAsciiLetter(c) || c > 0x7f) return c;
            // A space, apostrophe or hyphen needs a character before it that is not a space: after
            // "Ann " a hyphen is refused.
            if ((c == U' ' || c == U'\'' || c == U'-') && pos > 0 && text[pos - 1] != U' ') return c;
            return 0;
        case ContentType::EmailAddress: {
            if (IsAsciiLetter(c) || IsDigit(c)) return c;
            if (c == U'@') return text.find(U'@') == std::u32string::npos ? c : 0;
            if (kEmailSpecials.find(c) != std::u32string_view::npos) return c;
            if (c == U'.') {
                // No dot next to a dot.
                const bool before = pos > 0 && text[pos - 1] == U'.';
                // text[pos] is the character that would follow the new one: a dot put at index 1
                // of "a.b" is refused.
                const bool after = pos < static_cast<int>(text.size()) && text[pos] == U'.';
                return before || after ? 0 : c;
            }
            return 0;
        }
    }
    return 0;
}

// Unfit characters are left out one by one instead of failing the whole text, and the limit counts
// accepted ones only. In an integer field with a limit of 3, "1a234" becomes "123".
void InputField::Assign(std::string_view text, bool notify) {
    std::u32string filtered;
    const std::u32string wanted = RichText::DecodeUtf8(text);
    for (char32_t c : wanted) {
        if (characterLimit > 0 && static_cast<int>(filtered.size()) >= characterLimit) break;
        if (const char32_t ok = Validate(filtered, static_cast<int>(filtered.size()), c)) filtered.push_back(ok);
    }
    const bool changed = filtered != text_;
    text_ = std::move(filtered);
    // A shorter text pulls both ends back inside it: a caret at 8 moves to 3 when three code
    // points remain.
    anchor_ = std::min(anchor_, static_cast<int>(text_.size()));
    focus_ = std::min(focus_, static_cast<int>(text_.size()));
    ShowText();
    // Comes last, so listeners see the new text and indexes. A listener that sets the same text
    // again causes no further event.
    if (changed && notify) onValueChanged.Invoke(GetText());
}

void InputField::ShowText() {
    EnsureSetUp();
    if (Text* t = textComponent.Get()) t->SetText(RichText::EncodeUtf8(DisplayText()));
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::Changed() {
    ShowText();
    // Restarts the blink so the caret shows right after an edit.
    blinkStart_ = Now();
    onValueChanged.Invoke(GetText());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
    EnsureSetUp();
    // Set before the object is selected below: selecting can lead to OnSelect, which calls this
    // method again and must find the field focused.
    focused_ = true;
    original_ = text_;
    blinkStart_ = Now();
    SelectAll();
    EventSystem::Current().SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit, so listeners find the field unfocused and a repeated call reports
    // nothing. The selection collapses onto the caret and the text scrolls back to its start.
    focused_ = false;
    anchor_ = focus_;
    if (Text* t = textComponent.Get()) t->horizontalScroll = 0;
    onEndEdit.Invoke(GetText());
}

void InputField::SetCaretPosition(int position) { SetSelection(position, position); }

// Out-of-range ends are clamped: on four code points, -1 and 9 become 0 and 4. The anchor may lie
// after the caret, so code that needs the range takes the min and max of the two.
void InputField::SetSelection(int anchor, int focus) {
    const int n = static_cast<int>(text_.size());
    anchor_ = std::clamp(anchor, 0, n);
    focus_ = std::clamp(focus, 0, n);
    blinkStart_ = Now();
}

void InputField::SelectAll() { SetSelection(0, static_cast<int>(text_.size())); }

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Read before the calls below, which can give the field the focus.
    const bool hadFocus = focused_;
    Selectable::OnPointerDown(eventData);
    ActivateInputField();
    // A press that gives the focus selects everything; a press in a focused field moves the caret.
    if (hadFocus) SetCaretPosition(IndexAt(eventData.position));
}

void InputField::OnBeginDrag(PointerEventData& eventData) {
    // The anchor stays and the caret end follows the pointer: from anchor 2, dragging to index 7
    // selects 2 to 7, and dragging back to 0 selects 0 to 2.
    if (focused_) SetSelection(anchor_, IndexAt(eventData.position));
}

void InputField::OnDrag(PointerEventData& eventData) {
    if (focused_) SetSelection(anchor_, IndexAt(eventData.position));
}

void InputField::OnEndDrag(PointerEventData& /*eventData*/) {}

// Picks the line from the height, then the nearest caret stop on that line. Without a text
// component or a local point it returns the current caret, so the caret end stays put.
int InputField::IndexAt(Vector2 screen) const {
    const Text* t = textComponent.Get();
    if (!t) return focus_;
    const auto local = t->rectTransform().ScreenToLocal(screen);
    if (!local) return focus_;
    const TextLayout& layout = t->Layout();
    if (layout.lines.empty() || layout.carets.empty()) return 0;
    const Rect r = t->rectTransform().GetRect();
    const float x = local->x - r.x + t->horizontalScroll;
    const float y = r.YMax() - local->y;
    std::size_t line = 0;
    while (line + 1 < layout.lines.size() && y > layout.lines[line].top + layout.lines[line].height) ++line;
    int best = 0;
    float bestDistance = 1e30f;
    for (std::size_t i = 0; i < layout.carets.size(); ++i) {
        if (layout.carets[i].line != line) continue;
        const float d = std::fabs(layout.carets[i].x - x);
        // On a tie the earlier stop wins. With stops at 10 and 20, a point at 14 picks the first.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return std::min(best, static_cast<int>(text_.size()));
}

// Leaves the caret where the selection began. Callers must call Changed afterwards, as nothing is
// shown or reported here.
void InputField::DeleteSelection() {
    const int from = std::min(anchor_, focus_);
    const int to = std::max(anchor_, focus_);
    text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    anchor_ = focus_ = from;
}

// Tries each character on a copy without the selection, so a refused one leaves both text and
// selection alone. The first accepted one replaces the selection and the rest follow it: "xy" over
// the "b" of "abc" gives "axc", then "axyc", with onValueChanged fired for each.
bool InputField::Insert(std::u32string_view chars) {
    bool any = false;
    for (char32_t c : chars) {
        std::u32string after = text_;
        const int from = std::min(anchor_, focus_);
        const int to = std::max(anchor_, focus_);
        after.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
        // Measured without the selection, so a full field still lets selected characters be
        // replaced.
        if (characterLimit > 0 && static_cast<int>(after.size()) >= characterLimit) continue;
        const char32_t ok = Validate(after, from, c);
        if (!ok) continue;
        after.insert(after.begin() + from, ok);
        text_ = std::move(after);
        anchor_ = focus_ = from + 1;
        any = true;
        Changed();
    }
    return any;
}

void InputField::OnTextInput(std::string_view text) {
    if (!focused_ || readOnly) return;
    for (char32_t c : RichText::DecodeUtf8(text)) {
        // In a single-line field a line break acts as Enter and the rest of the batch is dropped:
        // "ab\rcd" submits "ab".
        if (c == U'\r' || (c == U'\n' && lineType == LineType::SingleLine)) {
            OnKeyDown(EditKey::Enter, {});
            return;
        }
        Insert(std::u32string_view(&c, 1));
    }
}

// Read-only fields still move the caret, select and copy; the cases that edit check readOnly
// themselves.
void InputField::OnKeyDown(EditKey key, EditModifiers mods) {
    if (!focused_) return;
    const int n = static_cast<int>(text_.size());
    // With shift the anchor stays and the selection grows or shrinks; without it both ends land on
    // the target.
    auto move = [&](int to) {
        if (mods.shift) {
            SetSelection(anchor_, to);
        } else {
            SetCaretPosition(to);
        }
    };
    switch (key) {
        case EditKey::Backspace:
            if (readOnly) return;
            if (HasSelection()) {
                DeleteSelection();
                Changed();
            } else if (focus_ > 0) {
                text_.erase(static_cast<std::size_t>(focus_ - 1), 1);
                anchor_ = focus_ = focus_ - 1;
                Changed();
            }
            return;
        case EditKey::Delete:
            if (readOnly) return;
            if (HasSelection()) {
                DeleteSelection();
                Changed();
            } else if (focus_ < n) {
                text_.erase(static_cast<std::size_t>(focus_), 1);
                Changed();
            }
            return;
        case EditKey::Left:
            // Without shift, an arrow key collapses the selection to its edge instead of stepping:
            // from 2 to 5, Left goes to 2 and Right to 5.
            if (!mods.shift && HasSelection()) return SetCaretPosition(std::min(anchor_, focus_));
            return move(std::max(0, focus_ - 1));
        case EditKey::Right:
            if (!mods.shift && HasSelection()) return SetCaretPosition(std::max(anchor_, focus_));
            return move(std::min(n, focus_ + 1));
        case EditKey::Home:
        // Up and Down go to the start and end of the whole text, in multi-line fields too.
        case EditKey::Up:
            return move(0);
        case EditKey::End:
        case EditKey::Down:
            return move(n);
        case EditKey::SelectAll:
            return SelectAll();
        case EditKey::Copy:
        case EditKey::Cut: {
            // Masked text never goes to the clipboard from here. Cut in a read-only field only
            // copies.
            if (!HasSelection() || Masked()) return;
            const int from = std::min(anchor_, focus_);
            EventSystem::Current().SetClipboard(
                RichText::EncodeUtf8(std::u32string_view(text_).substr(from, std::abs(focus_ - anchor_))));
            if (key == EditKey::Cut && !readOnly) {
                DeleteSelection();
                Changed();
            }
            return;
        }
        case EditKey::Paste:
            if (!readOnly) {
                const std::u32string pasted = RichText::DecodeUtf8(EventSystem::Current().Clipboard());
                // An empty clipboard leaves the selection alone. Otherwise its removal is a change
                // of its own, so pasting "xy" over a selection reports three changes.
                if (HasSelection() && !pasted.empty()) {
                    DeleteSelection();
                    Changed();
                }
                // Goes past OnTextInput, so a line break pasted into a single-line field is
                // filtered out and does not submit.
                Insert(pasted);
            }
            return;
        case EditKey::Enter:
            if (lineType == LineType::MultiLineNewline) {
                if (!readOnly) Insert(U"\n");
                return;
            }
            {
                // Taken before the edit ends, so onSubmit gets the entered text even if an
                // onEndEdit listener changes the field.
                const std::string submitted = GetText();
                DeactivateInputField();
                onSubmit.Invoke(submitted);
            }
            return;
        case EditKey::Escape:
            // Restored before deactivating, so onEndEdit reports the original text.
            if (text_ != original_) {
                text_ = original_;
                Changed();
            }
            DeactivateInputField();
            return;
        case EditKey::Tab:
            return;
    }
}

bool InputField::CaretVisible() const {
    if (!focused_) return false;
    if (caretBlinkRate <= 0) return true;
    // The caret shows for the first half of each period: at 0.85 blinks per second, about 0.59 s
    // on and 0.59 s off. A rate of zero or less keeps it steady.
    const double phase = std::fmod((Now() - blinkStart_) * caretBlinkRate, 1.0);
    return phase < 0.5;
}

void InputField::KeepCaretVisible() {
    Text* t = textComponent.Get();
    if (!t || lineType != LineType::SingleLine) return;
    const TextLayout& layout = t->Layout();
    if (static_cast<std::size_t>(focus_) >= layout.carets.size()) return;
    const float width = t->rectTransform().GetRect().width;
    const float x = layout.carets[static_cast<std::size_t>(focus_)].x;
    float scroll = t->horizontalScroll;
    // Scrolls just far enough. In a width of 100, a caret at 130 gives a scroll of 30; moving it
    // to 20 then gives 20.
    if (x - scroll > width) scroll = x - width;
    if (x - scroll < 0) scroll = x;
    // Never scroll further than the text needs.
    const float end = layout.lines.empty() ? 0.0f : layout.lines[0].x + layout.lines[0].width;
    // Takes back scroll left over after deleting: if the line now ends at 110 in a width of 100, a
    // scroll of 30 drops to 10.
    scroll = std::max(0.0f, std::min(scroll, std::max(0.0f, end - width)));
    // The limit above can push out a caret that lies beyond the line's measured end. With the end
    // at 120 and the caret at 125, 25 was cut to 20 and is raised to 25 again.
    if (x - scroll > width) scroll = x - width;
    t->horizontalScroll = scroll;
}

void InputField::LateUpdate() {
    EnsureSetUp();
    SyncCaretRect();
    // Only while focused, so the scroll that deactivation reset to 0 stays there.
    if (focused_) KeepCaretVisible();
}

// Adds one rectangle per line, spanning the selected caret stops on it.
void InputField::AppendSelectionQuads(QuadBuilder& builder, const Rect& textRect) const {
    const Text* t = textComponent.Get();
    if (!t || !focused_ || !HasSelection()) return;
    const TextLayout& layout = t->Layout();
    const std::size_t from = static_cast<std::size_t>(std::min(anchor_, focus_));
    const std::size_t to = static_cast<std::size_t>(std::max(anchor_, focus_));
    if (to >= layout.carets.size()) return;
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        // Reversed limits mark a line without selected stops. It is skipped below, as is a line
        // with a single stop, whose box would have no width.
        float x0 = 1e30f, x1 = -1e30f;
        for (std::size_t i = from; i <= to; ++i) {
            if (layout.carets[i].line != li) continue;
            x0 = std::min(x0, layout.carets[i].x);
            x1 = std::max(x1, layout.carets[i].x);
        }
        if (x1 <= x0) continue;
        const TextLayout::Line& line = layout.lines[li];
        // The box is placed by its bottom edge: with the rectangle's top at 40, a line at 12 with
        // height 12 starts at y 16.
        const Rect box{textRect.x + x0 - t->horizontalScroll, textRect.YMax() - line.top - line.height, x1 - x0,
                       line.height};
        builder.AddRect(box, {0, 0, 1, 1}, selectionColor, nullptr);
    }
}

void InputField::AppendCaretQuad(QuadBuilder& builder, const Rect& textRect) const {
    const Text* t = textComponent.Get();
    if (!t || !CaretVisible() || readOnly) return;
    const TextLayout& layout = t->Layout();
    if (static_cast<std::size_t>(focus_) >= layout.carets.size() || layout.lines.empty()) return;
    const TextLayout::Caret& c = layout.carets[static_cast<std::size_t>(focus_)];
    const TextLayout::Line& line = layout.lines[std::min(c.line, layout.lines.size() - 1)];
    // Centred on the stop: with no scroll, a caret 2 wide at 30 covers 29 to 31.
    const Rect box{textRect.x + c.x - t->horizontalScroll - caretWidth * 0.5f, textRect.YMax() - line.top - line.height,
                   caretWidth, line.height};
    builder.AddRect(box, {0, 0, 1, 1}, caretColor, nullptr);
}

}  // namespace Engine::UI
