// Text input: focus, typing, end of editing, content types, the limit, mouse selection.
#include <gtest/gtest.h>

#include "engine/ui/Controls.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

// Kept apart and made first, so that the fields' last end of edit (while the runtime closes)
// still finds them.
struct Records {
    // One entry for each accepted character, not for each injected string: "ab" adds "a" and then
    // "ab".
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

// Bases are built in the order listed and destroyed in reverse. Records must stay ahead of
// UiFixture, because the callbacks subscribed below push into its vectors for as long as the field
// lives.
class TextInput : public ::testing::Test, protected Records, public Testing::UiFixture {
protected:
    TextInput() : canvas(MakeCanvas("Canvas")) {
        MakeBox(canvas, "Back", {0, 0}, {1920, 1080});
        field = &Controls::CreateInputField(canvas, "E-mail");
        field->onValueChanged.Subscribe([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Subscribe([this](const std::string& t) { ends.push_back(t); });
    }

    // Goes to the event system, not to the field, so the tests also cover which field receives the
    // text.
    void Type(std::string_view text) { events().InjectText(text); }
    void Key(EditKey key, EditModifiers mods = {}) { events().InjectKey(key, mods); }

    // The centre of the 1920 x 1080 screen, where a new input field stands until it is moved. The
    // other point hits only Back.
    static constexpr Vector2 kField{960, 540};
    static constexpr Vector2 kElsewhere{100, 100};

    GameObject& canvas;
    InputField* field = nullptr;
};

TEST_F(TextInput, TypingNeedsTheFocus) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    Click(kField);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(events().WantsTextInput());
    Type("ab");
    Type("c");
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "abc"}));
    EXPECT_TRUE(ends.empty());
}

TEST_F(TextInput, EnterEndsTheEditOnce) {
    std::vector<std::string> submitted;
    field->onSubmit.Subscribe([&](const std::string& t) { submitted.push_back(t); });
    Click(kField);
    Type("budi");
    Key(EditKey::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"budi"});
    EXPECT_EQ(submitted, std::vector<std::string>{"budi"});
    // Enter took the focus away, so this text reaches no field and "budi" stays.
    Type("x");
    Click(kElsewhere);  // already ended: no second end of edit
    EXPECT_EQ(field->GetText(), "budi");
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TextInput, LosingTheFocusEndsTheEdit) {
    Click(kField);
    Type("07");
    Click(kElsewhere);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"07"});
    EXPECT_EQ(events().CurrentSelectedGameObject(), nullptr);
    // Another field taking the focus ends it too.
    InputField& other = Controls::CreateInputField(canvas, "Name");
    // 200 above the centre, which is why the click that focuses it goes to 540 + 200 = 740.
    RectTransform::Of(other.gameObject()).SetAnchoredPosition({0, 200});
    Click(kField);
    // Taking the focus selects the whole text. End drops that selection and puts the caret last,
    // so "8" is appended to give "078" instead of replacing "07".
    Key(EditKey::End);
    Type("8");
    Click({960, 740});
    EXPECT_TRUE(other.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"07", "078"}));
}

TEST_F(TextInput, DisablingTheFieldEndsTheEdit) {
    Click(kField);
    Type("a");
    // No frame runs before the check: switching the object off must end the edit at once.
    field->gameObject().SetActive(false);
    EXPECT_EQ(ends, std::vector<std::string>{"a"});
}

TEST_F(TextInput, EscapeRestoresTheTextOfTheEditsStart) {
    field->SetText("lama");
    changes.clear();
    Click(kField);
    Type("baru");  // replaces the selection the focus made
    EXPECT_EQ(field->GetText(), "baru");
    // Escape also ends the edit, and the end callback reports the restored text, not the typed
    // one.
    Key(EditKey::Escape);
    EXPECT_EQ(field->GetText(), "lama");
    EXPECT_EQ(ends, std::vector<std::string>{"lama"});
}

struct FilterCase {
    const char* name;
    InputField::ContentType type;
    // In characters; 0 means no limit.
    int limit;
    std::string typed;
    std::string text;
    // What the text component displays: the text itself, or one star per character for the masked
    // types.
    std::string shown;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

using CT = InputField::ContentType;
// In the e-mail row the space, the second @ and the second of two dots in a row are dropped while
// "!" stays. In the integer row "-1a2-3" loses the letter and the later minus, leaving "-123".
const FilterCase kFilters[] = {
    {"EmailKeepsAddressCharacters", CT::EmailAddress, 0, "bu di@x@y..co.id!", "budi@xy.co.id!", "budi@xy.co.id!"},
    {"IntegerKeepsDigitsAndALeadingMinus", CT::IntegerNumber, 0, "-1a2-3", "-123", "-123"},
    {"DecimalKeepsOneSeparator", CT::DecimalNumber, 0, "3.1.4", "3.14", "3.14"},
    {"AlphanumericDropsTheRest", CT::Alphanumeric, 0, "B 1234 XY!", "B1234XY", "B1234XY"},
    {"PasswordIsMasked", CT::Password, 0, "rahasia", "rahasia", "*******"},
    {"PinIsDigitsAndMasked", CT::Pin, 0, "12a34", "1234", "****"},
    {"TheLimitStopsTyping", CT::Standard, 4, "abcdef", "abcd", "abcd"},
};

class Filters : public TextInput, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(Filters, TypedText) {
    const FilterCase& c = GetParam();
    field->contentType = c.type;
    field->characterLimit = c.limit;
    Click(kField);
    Type(c.typed);
    EXPECT_EQ(field->GetText(), c.text);
    EXPECT_EQ(field->textComponent->GetText(), c.shown);
    // Text set from code follows the same rules.
    field->SetText(c.typed);
    EXPECT_EQ(field->GetText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Filters, ::testing::ValuesIn(kFilters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextInput, TheMouseMovesTheCaretAndSelects) {
    field->SetText("abcdefgh");
    Click(kField);  // gives the focus: everything selected
    EXPECT_EQ(field->SelectionAnchor(), 0);
    EXPECT_EQ(field->SelectionFocus(), 8);
    const Text& text = *field->textComponent;
    // A reference into the layout of the eight letters, so atIndex is used only before the text is
    // edited further down.
    const auto& carets = text.Layout().carets;
    const Rect area = text.rectTransform().ScreenRect();
    // Caret positions are relative to the text's left edge, hence the added area.x. Index 3 is the
    // gap between "c" and "d".
    auto atIndex = [&](int i) { return Vector2{area.x + carets[static_cast<std::size_t>(i)].x, area.Center().y}; };

    Click(atIndex(3));
    EXPECT_EQ(field->CaretPosition(), 3);
    EXPECT_FALSE(field->HasSelection());

    // The anchor stays where the button went down and the focus follows the pointer. Indices 2 to
    // 6 cover "cdef", which the typed X replaces.
    Down(atIndex(2));
    Move(atIndex(6));
    Up(atIndex(6));
    EXPECT_EQ(field->SelectionAnchor(), 2);
    EXPECT_EQ(field->SelectionFocus(), 6);
    Type("X");
    EXPECT_EQ(field->GetText(), "abXgh");

    Key(EditKey::Left, {true, false});  // shift: selects the X
    Key(EditKey::Backspace);
    EXPECT_EQ(field->GetText(), "abgh");
    // The caret stands at 2 after the X is gone; Left moves it to 1, and Delete removes the "b"
    // that follows it.
    Key(EditKey::Left);
    Key(EditKey::Delete);
    EXPECT_EQ(field->GetText(), "agh");
}

TEST_F(TextInput, TheCaretAndSelectionDraw) {
    field->SetText("abc");
    Click(kField);
    const std::size_t before = ui().BuildDrawList().quads.size();
    Key(EditKey::End);
    const std::size_t caretOnly = ui().BuildDrawList().quads.size();
    // All selected draws a highlight and the caret; a collapsed selection only the caret.
    EXPECT_EQ(before, caretOnly + 1);
    runtime().Seconds(0.65f, 0.05f);  // past half a blink
    EXPECT_FALSE(field->CaretVisible());
}

TEST_F(TextInput, CopyAndPasteThroughTheClipboard) {
    field->SetText("plat");
    Click(kField);
    Key(EditKey::Copy);
    // Copying leaves the text selected. Without End the paste would replace "plat" with itself and
    // prove nothing.
    Key(EditKey::End);
    Key(EditKey::Paste);
    EXPECT_EQ(field->GetText(), "platplat");
    field->contentType = InputField::ContentType::Password;
    Key(EditKey::SelectAll);
    // A marker in place of the "plat" copied earlier: if the password were copied, the clipboard
    // would no longer hold it.
    events().SetClipboard("x");
    Key(EditKey::Copy);  // a password never leaves the field
    EXPECT_EQ(events().Clipboard(), "x");
}

}  // namespace
}  // namespace Engine::UI
