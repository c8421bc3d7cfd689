/*
 * Turns label markup into styled text runs in three passes: the decoded text is cut into tokens,
 * opening and closing tags are paired, and a stack of open styles is replayed over the tokens to
 * build the runs. The token ranges cover the text without gaps, so a tag that finds no partner is
 * printed back from its own range. Pairing must come before the replay, which pops its stack
 * without checking it. Escaping and tag stripping rest on the same rules, so a change to how tags
 * are read affects both.
 */
#include "engine/ui/RichText.h"

#include "engine/text/Utf8.h"

#include <cstdlib>

namespace Engine::UI {
namespace {

enum class TagKind { Bold, Italic, Color, Size, NoParse };

struct Tag {
    TagKind kind;
    bool closing = false;
    std::optional<Color> color;
    float size = 0.0f;
};

// One piece of the markup: a literal code point, or a tag spanning [begin, end) code points.
struct Token {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<Tag> tag;
    bool matched = false;
};

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// Reads a plain decimal: for 12.5 the digits before the dot build 12 and the 5 after it adds 5 *
// 0.1. Signs, exponents, a second dot and a result of zero are rejected, and the limit of eight
// characters keeps the value below 100 million.
std::optional<float> ParseSize(std::u32string_view v) {
    if (v.empty() || v.size() > 8) return std::nullopt;
    float whole = 0, fraction = 0, scale = 1;
    bool dot = false;
    for (char32_t c : v) {
        if (c == U'.' && !dot) {
            dot = true;
            continue;
        }
        if (c < U'0' || c > U'9') return std::nullopt;
        if (dot) {
            scale *= 0.1f;
            fraction += static_cast<float>(c - U'0') * scale;
        } else {
            whole = whole * 10 + static_cast<float>(c - U'0');
        }
    }
    const float size = whole + fraction;
    if (size <= 0) return std::nullopt;
    return size;
}

// One code point outside ASCII empties the whole result, which ReadTag takes as no tag.
std::string Narrow(std::u32string_view v) {
    std::string out;
    for (char32_t c : v) {
        if (c > 0x7f) return {};
        out.push_back(static_cast<char>(c));
    }
    return out;
}

// The tag written between '<' and '>' (exclusive), if it is one.
std::optional<Tag> ReadTag(std::u32string_view body) {
    Tag tag;
    if (!body.empty() && body[0] == U'/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const std::string text = Narrow(body);
    if (text.empty()) return std::nullopt;
    // Names are compared exactly, so a capital B or a space after the name leaves the tag as text.
    if (text == "b") return tag.kind = TagKind::Bold, tag;
    if (text == "i") return tag.kind = TagKind::Italic, tag;
    if (text == "noparse") return tag.kind = TagKind::NoParse, tag;
    // A closing tag must be the bare name: /color=red is no tag.
    if (tag.closing) {
        if (text == "color") return tag.kind = TagKind::Color, tag;
        if (text == "size") return tag.kind = TagKind::Size, tag;
        return std::nullopt;
    }
    // Gives what follows "name=", without one pair of surrounding double quotes. The size check
    // refuses an empty value, as in "color=", and keeps the index of the '=' inside the text.
    auto value = [&](std::string_view name) -> std::optional<std::string> {
        if (text.size() <= name.size() + 1 || text.compare(0, name.size(), name) != 0 || text[name.size()] != '=') {
            return std::nullopt;
        }
        std::string v = text.substr(name.size() + 1);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        return v;
    };
    if (auto v = value("color")) {
        tag.kind = TagKind::Color;
        tag.color = RichText::ParseColor(*v);
        if (!tag.color) return std::nullopt;
        return tag;
    }
    if (auto v = value("size")) {
        tag.kind = TagKind::Size;
        const std::u32string wide(v->begin(), v->end());
        const auto size = ParseSize(wide);
        if (!size) return std::nullopt;
        tag.size = *size;
        return tag;
    }
    return std::nullopt;
}

std::vector<Token> Tokenize(const std::u32string& s) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == U'<') {
            // The search also stops at the next '<', so a stray '<' in front of a real tag becomes
            // a literal and the tag is still found. No character is scanned from two different
            // starts, which keeps the work linear.
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != U'>' && s[j] != U'<' && s[j] != U'\n') ++j;
            if (j < s.size() && s[j] == U'>') {
                if (auto tag = ReadTag(std::u32string_view(s).substr(i + 1, j - i - 1))) {
                    tokens.push_back({i, j + 1, tag, false});
                    i = j + 1;
                    continue;
                }
            }
        }
        tokens.push_back({i, i + 1, std::nullopt, false});
        ++i;
    }
    return tokens;
}

// Pairs opening and closing tags; unpaired tags stay unmatched and show as text. Inside a
// paired <noparse> every tag is text.
void Match(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner. They all lie before i, while the tags
    // cleared inside a noparse pair lie after it, so the tag of an entry can be dereferenced
    // below.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (!t.tag) continue;
        if (t.tag->kind == TagKind::NoParse) {
            if (t.tag->closing) continue;
            // The first closing noparse ends the pair, so these pairs do not nest. An opener
            // without one stays text, and the tags after it are still paired.
            std::size_t close = i + 1;
            while (close < tokens.size() &&
                   !(tokens[close].tag && tokens[close].tag->kind == TagKind::NoParse && tokens[close].tag->closing)) {
                ++close;
            }
            if (close == tokens.size()) continue;
            t.matched = tokens[close].matched = true;
            for (std::size_t k = i + 1; k < close; ++k) tokens[k].tag.reset();
            i = close;
            continue;
        }
        if (!t.tag->closing) {
            open.push_back(i);
            continue;
        }
        // The nearest open tag of the same kind; tags opened after it stay unclosed text.
        for (std::size_t k = open.size(); k-- > 0;) {
            if (tokens[open[k]].tag->kind != t.tag->kind) continue;
            tokens[open[k]].matched = true;
            t.matched = true;
            // Dropping the partner and everything opened after it makes the matched pairs nest,
            // which the stack in Parse needs. For b, i, /b, /i in that order, /b pairs with b and
            // removes both entries, so i and /i show as text.
            open.resize(k);
            break;
        }
    }
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        int bytes[4] = {0, 0, 0, 255};
        // Steps over the digit pairs after the '#': for #FF8000 they give 255, 128 and 0, and
        // alpha keeps its 255. The length check above leaves three or four whole pairs, so bytes
        // is not overrun.
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            const int hi = HexDigit(static_cast<unsigned char>(v[i + 1]));
            const int lo = i + 2 < v.size() ? HexDigit(static_cast<unsigned char>(v[i + 2])) : -1;
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i / 2] = hi * 16 + lo;
        }
        return Color::FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                                static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"black", Color::FromBytes(0, 0, 0)},      {"white", Color::FromBytes(255, 255, 255)},
        {"red", Color::FromBytes(255, 0, 0)},      {"green", Color::FromBytes(0, 128, 0)},
        {"lime", Color::FromBytes(0, 255, 0)},     {"blue", Color::FromBytes(0, 0, 255)},
        {"yellow", Color::FromBytes(255, 255, 0)}, {"cyan", Color::FromBytes(0, 255, 255)},
        {"aqua", Color::FromBytes(0, 255, 255)},   {"magenta", Color::FromBytes(255, 0, 255)},
        {"grey", Color::FromBytes(128, 128, 128)}, {"gray", Color::FromBytes(128, 128, 128)},
        {"orange", Color::FromBytes(255, 165, 0)}, {"purple", Color::FromBytes(128, 0, 128)},
        {"brown", Color::FromBytes(165, 42, 42)},  {"navy", Color::FromBytes(0, 0, 128)},
        {"teal", Color::FromBytes(0, 128, 128)},   {"silver", Color::FromBytes(192, 192, 192)},
        {"maroon", Color::FromBytes(128, 0, 0)},   {"olive", Color::FromBytes(128, 128, 0)},
    };
    for (const Named& n : kNames) {
        if (n.name == v) return n.color;
    }
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view markup, bool richText) {
    const std::u32string s = DecodeUtf8(markup);
    std::vector<TextRun> runs;
    if (!richText) {
        if (!s.empty()) {
            TextRun whole;
            whole.text = s;
            runs.push_back(std::move(whole));
        }
        return runs;
    }
    std::vector<Token> tokens = Tokenize(s);
    Match(tokens);

    struct Style {
        TagKind kind;
        std::optional<Color> color;
        float size;
    };
    std::vector<Style> stack;
    TextRun current;
    // Rebuilds the style from the bottom of the stack to the top, so the innermost colour or size
    // wins and the outer one returns once the inner is popped.
    auto style = [&] {
        TextRun r;
        for (const Style& st : stack) {
            if (st.kind == TagKind::Bold) r.bold = true;
            if (st.kind == TagKind::Italic) r.italic = true;
            if (st.kind == TagKind::Color) r.color = st.color;
            if (st.kind == TagKind::Size) r.size = st.size;
        }
        return r;
    };
    // Must run before the stack changes, because current still carries the style its text was
    // collected under. Runs without text are dropped.
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current = style();
    };
    current = style();
    for (const Token& t : tokens) {
        if (t.tag && t.matched) {
            // A matched noparse changes no style, so its token vanishes without ending the run.
            if (t.tag->kind != TagKind::NoParse) {
                flush();
                if (t.tag->closing) {
                    // Match marks only nested pairs, so the top entry belongs to this closing tag.
                    stack.pop_back();
                } else {
                    stack.push_back({t.tag->kind, t.tag->color, t.tag->size});
                }
                current = style();
            }
            continue;
        }
        // Serves literals and unmatched tags alike, since both copy their source range.
        current.text.append(s, t.begin, t.end - t.begin);
    }
    flush();
    // Neighbouring runs of one style merge (a tag pair around nothing leaves no seam).
    std::vector<TextRun> merged;
    for (TextRun& r : runs) {
        if (!merged.empty() && merged.back().bold == r.bold && merged.back().italic == r.italic &&
            merged.back().color == r.color && merged.back().size == r.size) {
            merged.back().text += r.text;
        } else {
            merged.push_back(std::move(r));
        }
    }
    return merged;
}

std::string RichText::Escape(std::string_view text) {
    // Inside <noparse> only its own closing tag counts; a literal one is split so that its "<"
    // stands outside, where a "<" that starts no tag is plain text.
    constexpr std::string_view kClose = "</noparse>";
    std::string out = "<noparse>";
    std::size_t from = 0;
    for (std::size_t at = text.find(kClose); at != std::string_view::npos; at = text.find(kClose, from)) {
        out.append(text.substr(from, at - from));
        // Read in order, this closes the current pair, leaves a bare "<" as text and opens a new
        // pair whose content begins with "/noparse>". Shown together, the pieces read as the
        // literal closing tag.
        out += "</noparse><<noparse>/noparse>";
        from = at + kClose.size();
    }
    out.append(text.substr(from));
    out += "</noparse>";
    return out;
}

std::string RichText::StripTags(std::string_view markup) {
    std::u32string plain;
    // Unpaired tags survive, because Parse has already made them part of a run's text.
    for (const TextRun& r : Parse(markup)) plain += r.text;
    return EncodeUtf8(plain);
}

std::u32string RichText::DecodeUtf8(std::string_view text) { return Utf8::Decode(text); }

std::string RichText::EncodeUtf8(std::u32string_view text) { return Utf8::Encode(text); }

}  // namespace Engine::UI
