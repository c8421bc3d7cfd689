// The label markup: which text is a tag, and how tagged text measures and draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

// The expected form of a parsed run, with UTF-8 text. The constructor's defaults let a table row
// name only what differs from plain text: {"b", false, true} is italic and nothing else.
struct Run {
    // An empty colour or size means that no tag set it, which is not the same as a tag that
    // repeats the label's own value.
    Run(std::string t, bool b = false, bool i = false, std::optional<Color> c = {}, std::optional<float> s = {})
        : text(std::move(t)), bold(b), italic(i), color(c), size(s) {}
    std::string text;
    bool bold;
    bool italic;
    std::optional<Color> color;
    std::optional<float> size;
    // Compares every field, floats exactly; the sizes in the table are whole numbers, so no
    // tolerance is needed.
    bool operator==(const Run&) const = default;
};

// Used by GoogleTest when a comparison fails. Only the attributes that are set are printed, which
// keeps the difference between two run lists readable.
std::ostream& operator<<(std::ostream& os, const Run& r) {
    os << '"' << r.text << '"' << (r.bold ? " b" : "") << (r.italic ? " i" : "");
    if (r.color) os << " color(" << r.color->r << "," << r.color->g << "," << r.color->b << "," << r.color->a << ")";
    if (r.size) os << " size " << *r.size;
    return os;
}

// Turns the parser's result into comparable runs, encoding each text back to UTF-8 so that the
// expectations can be plain string literals.
std::vector<Run> Runs(std::string_view markup) {
    std::vector<Run> out;
    for (const TextRun& r : RichText::Parse(markup)) {
        out.push_back({RichText::EncodeUtf8(r.text), r.bold, r.italic, r.color, r.size});
    }
    return out;
}

struct ParseCase {
    const char* name;
    std::string markup;
    std::vector<Run> runs;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

const Color kRed = Color::FromBytes(255, 0, 0);
// The same bytes as #37934E in the nested case.
const Color kGreen = Color::FromBytes(0x37, 0x93, 0x4E);

// A tag counts only when it is known, its value is valid and its partner closes it inside the same
// enclosing pair. Otherwise its characters stay in the text and join their neighbours in one run:
// "<b><size=30>x</b>" gives a single bold run "<size=30>x". Closing an inner tag returns to the
// outer state, so " DETIK" keeps the colour but loses the size.
const ParseCase kParseCases[] = {
    {"Plain", "WAKTU 83", {{"WAKTU 83"}}},
    {"Bold", "<b>KELUAR</b> BATAL", {{"KELUAR", true}, {" BATAL"}}},
    {"Italic", "a<i>b</i>", {{"a"}, {"b", false, true}}},
    {"NestedColourAndSize",
     "MIN. <color=#37934E><size=26>15</size> DETIK</color>.",
     {{"MIN. "}, {"15", false, false, kGreen, 26.0f}, {" DETIK", false, false, kGreen}, {"."}}},
    {"EightDigitColourCarriesAlpha",
     "<color=#ff000080>x</color>",
     {{"x", false, false, Color::FromBytes(255, 0, 0, 128)}}},
    {"NamedColour", "<color=red>x</color>", {{"x", false, false, kRed}}},
    {"LineBreaksStayInTheText", "<size=25>WAKTU</size>\n83", {{"WAKTU", false, false, {}, 25.0f}, {"\n83"}}},
    {"AStrayLessThanIsText", "waktu < 5 detik", {{"waktu < 5 detik"}}},
    {"AStrayLessThanBeforeATag", "a <<b>b</b>", {{"a <"}, {"b", true}}},
    {"AnUnclosedTagIsText", "<b>tebal", {{"<b>tebal"}}},
    {"AClosingTagWithoutOpeningIsText", "x</color>", {{"x</color>"}}},
    {"ABadColourIsNoTag", "<color=#12345G>x</color>", {{"<color=#12345G>x</color>"}}},
    {"AnUnknownTagIsText", "<blink>x</blink>", {{"<blink>x</blink>"}}},
    {"ATagLeftOpenInsideAPairIsText", "<b><size=30>x</b>", {{"<size=30>x", true}}},
    {"NoParseShowsTagsAsText", "<noparse><b>x</b></noparse>", {{"<b>x</b>"}}},
};

// Needs no UI fixture, since parsing works on the string alone.
class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, SplitsIntoRuns) { EXPECT_EQ(Runs(GetParam().markup), GetParam().runs); }

INSTANTIATE_TEST_SUITE_P(Cases, Parse, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each name carries markup of its own: a complete pair, a closer for the colour around it, a
// closer for noparse, or a lone opener. Escape must neutralise all four, so that the name stays
// one run in the surrounding colour.
TEST(RichTextEscape, ServerTextShowsExactlyAsGiven) {
    for (const std::string name : {"<b>boss</b>", "</color><size=200>", "a</noparse><b>x</b>", "<noparse>"}) {
        const std::string markup = "Selamat datang, <color=#78C8C8>" + RichText::Escape(name) + "</color>";
        const auto runs = Runs(markup);
        // An assertion that ends the test, because runs[1] is read next and must exist.
        ASSERT_EQ(runs.size(), 2u) << markup;
        EXPECT_EQ(runs[1].text, name);
        EXPECT_EQ(runs[1].color, Color::FromBytes(0x78, 0xC8, 0xC8));
        EXPECT_FALSE(runs[1].bold);
        // Stripping must remove the colour tags and whatever Escape added, yet keep the tag-like
        // text of the name itself.
        EXPECT_EQ(RichText::StripTags(markup), "Selamat datang, " + name);
    }
}

// UiFixture is a base, so it is ready before the canvas member is initialised from MakeCanvas.
class RichLabel : public ::testing::Test, public Testing::UiFixture {
protected:
    RichLabel() : canvas(MakeCanvas("Canvas")) {}

    // Each call adds another label to the same canvas. That doesn't matter for measuring, but the
    // tests that count quads make just one. The box itself is made without a quad, so quads equal
    // glyphs.
    Text& Label(const std::string& markup, Vector2 size = {800, 400}) {
        GameObject& o = MakeBox(canvas, "Label", {0, 0}, size, false);
        Text& t = o.AddComponent<Text>();
        t.fontSize = 20;
        t.color = Color::White();
        t.SetText(markup);
        return t;
    }

    GameObject& canvas;
};

TEST_F(RichLabel, SizeTagsAndLineBreaksMeasure) {
    const float plain = Label("AB").PreferredWidth();
    const float big = Label("A<size=40>B</size>").PreferredWidth();
    const float bigger = Label("<size=40>AB</size>").PreferredWidth();
    EXPECT_GT(plain, 10.0f);
    // With A and B about equally wide, doubling one of them gives roughly 1.5 times the plain
    // width; 1.3 leaves room for unequal letters.
    EXPECT_GT(big, plain * 1.3f);
    EXPECT_NEAR(bigger, plain * 2.0f, plain * 0.15f);

    const float oneLine = Label("WAKTU").PreferredHeight();
    const float twoLines = Label("WAKTU\n83").PreferredHeight();
    const float tallSecond = Label("WAKTU\n<size=40>83</size>").PreferredHeight();
    EXPECT_NEAR(twoLines, 2 * oneLine, 0.5f);
    // Each line is as high as its largest size needs: one line at 20 plus one at 40, twice as
    // high, makes three plain lines.
    EXPECT_NEAR(tallSecond, 3 * oneLine, 1.0f);
    // Tags take no room.
    EXPECT_NEAR(Label("<b></b>AB<color=#ff0000></color>").PreferredWidth(), plain, 0.01f);
}

TEST_F(RichLabel, ColourTagsDrawTheirGlyphsInTheirColour) {
    // The inner colour replaces the outer one for G, and W after both closers returns to the
    // label's colour.
    Text& t = Label("<color=#ff0000>R<color=#00ff00>G</color></color>W");
    // Set after the text, so the colour has to be applied when drawing and not fixed when parsing.
    t.color = Color(1, 1, 1, 0.5f);
    const DrawList& list = ui().BuildDrawList();
    ASSERT_EQ(list.quads.size(), 3u);
    std::vector<DrawQuad> quads = list.quads;
    // Sorted from left to right, so the checks below match R, G and W whatever order the quads
    // were emitted in.
    std::sort(quads.begin(), quads.end(),
              [](const DrawQuad& a, const DrawQuad& b) { return a.positions[0].x < b.positions[0].x; });
    EXPECT_EQ(quads[0].color, Color(1, 0, 0, 0.5f));  // the label's alpha fades tagged runs too
    EXPECT_EQ(quads[1].color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(quads[2].color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(quads[0].texture, ui().Fonts().Atlas().GetTexture().get());
}

TEST_F(RichLabel, AStrayLessThanDrawsAsAGlyph) {
    Label("a<b");
    const std::size_t withLess = ui().BuildDrawList().quads.size();
    EXPECT_EQ(withLess, 3u);
}

TEST_F(RichLabel, ABreakStartsANewLineBelow) {
    Text& t = Label("A\nB");
    ui().BuildDrawList();
    const TextLayout& layout = t.Layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    // The line break makes a line but no glyph.
    ASSERT_EQ(layout.glyphs.size(), 2u);
    // Layout y grows downwards, so a larger y is a lower line.
    EXPECT_GT(layout.glyphs[1].box.y, layout.glyphs[0].box.y + layout.glyphs[0].box.height * 0.5f);
    EXPECT_NEAR(layout.glyphs[1].box.x, layout.glyphs[0].box.x, 3.0f);
}

TEST_F(RichLabel, WrapsAtSpacesWithinTheWidth) {
    Text& t = Label("SELESAIKAN MODE DENGAN MIN. WAKTU", {200, 400});
    const TextLayout& layout = t.Layout();
    EXPECT_GE(layout.lines.size(), 3u);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, 200.01f);
    // Only a field changes here, with no new SetText; the next Layout() must still reflect it and
    // put everything on one line.
    t.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    EXPECT_EQ(t.Layout().lines.size(), 1u);
}

TEST_F(RichLabel, BestFitShrinksToTheBox) {
    Text& t = Label("A long line that cannot fit", {200, 40});
    // Without wrapping the text stays on one line, so the size must shrink until the full width
    // fits into 200.
    t.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 6;
    t.resizeTextMaxSize = 40;
    const float used = t.UsedFontSize();
    // The label's own size is 20 and the allowed range 6 to 40; a result below 20 shows that the
    // fit overrides fontSize.
    EXPECT_LT(used, 20.0f);
    EXPECT_GE(used, 6.0f);
    EXPECT_LE(t.Layout().width, 200.0f);
}

TEST_F(RichLabel, AlignmentPlacesTheLine) {
    Text& t = Label("AB", {400, 100});
    t.alignment = TextAnchor::MiddleRight;
    const TextLayout& right = t.Layout();
    ASSERT_FALSE(right.lines.empty());
    // Line positions are relative to the box, so a right-aligned line ends at its width, 400.
    EXPECT_NEAR(right.lines[0].x + right.lines[0].width, 400, 0.01f);
    // The free height is split evenly: a text 24 high would start at (100 - 24) / 2 = 38.
    EXPECT_NEAR(right.lines[0].top, (100 - right.height) / 2, 0.01f);
}

}  // namespace
}  // namespace Engine::UI
