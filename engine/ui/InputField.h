// A text field: takes keyboard focus when pressed, shows a caret and a selection made with the
// mouse or the arrow keys, filters typed characters by content type (e-mail address, numbers,
// password with masking...) and a character limit. onValueChanged reports every change of the
// text; onEndEdit reports the text once editing ends (Enter on a single line, Escape, or the
// focus going elsewhere); Escape restores the text it had when editing began.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IKeyboardHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIStyle.h"

namespace Engine::UI {

class InputFieldCaret;

class InputField : public Selectable,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IKeyboardHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLineNewline };

    Ref<Text> textComponent;   // shows the text (masked for passwords)
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // code points; 0: no limit
    bool readOnly = false;
    char32_t asteriskChar = U'*';
    Color caretColor = UIStyle::kTextDark;
    Color selectionColor = UIStyle::kSelection;
    float caretWidth = 2.0f;       // canvas units
    float caretBlinkRate = 0.85f;  // blinks per second (real time)
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;  // Enter on a single line

    std::string GetText() const;
    void SetText(std::string_view text) { Assign(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    int CaretPosition() const { return focus_; }
    int SelectionAnchor() const { return anchor_; }
    int SelectionFocus() const { return focus_; }
    void SetCaretPosition(int position);
    void SetSelection(int anchor, int focus);
    void SelectAll();
    bool HasSelection() const { return anchor_ != focus_; }
    // The text as shown (masked for passwords and pins).
    std::u32string DisplayText() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view text) override;
    void OnKeyDown(EditKey key, EditModifiers modifiers) override;
    bool WantsText() const override { return focused_ && !readOnly; }

    // For the caret graphic: what to draw in the text's space (canvas units).
    bool CaretVisible() const;
    void AppendSelectionQuads(QuadBuilder& builder, const Rect& textRect) const;
    void AppendCaretQuad(QuadBuilder& builder, const Rect& textRect) const;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Adjusts the text and adds the caret once the text component is known.
    void EnsureSetUp();
    void SyncCaretRect();
    void Assign(std::string_view text, bool notify);
    // The character if it may go in at the position, else 0.
    char32_t Validate(const std::u32string& text, int position, char32_t c) const;
    bool Insert(std::u32string_view chars);
    void DeleteSelection();
    void Changed();
    int IndexAt(Vector2 screen) const;
    void ShowText();
    void KeepCaretVisible();
    bool Masked() const { return contentType == ContentType::Password || contentType == ContentType::Pin; }

    std::u32string text_;
    std::u32string original_;  // the text when editing began (Escape restores it)
    int anchor_ = 0;           // selection start (code points)
    int focus_ = 0;            // caret; the selection's moving end
    bool focused_ = false;
    double blinkStart_ = 0.0;  // real time the caret last moved (s)
    Ref<InputFieldCaret> caret_;
};

}  // namespace Engine::UI
