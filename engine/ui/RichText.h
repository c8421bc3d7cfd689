// The label markup: <b>, <i>, <color=#RRGGBB> or #RRGGBBAA (or a colour name), <size=N> and
// <noparse>; "\n" breaks lines. Only a tag that is well formed and properly closed counts as a
// tag: anything else, a stray "<" included, shows as the text it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine::UI {

// A stretch of text in one style.
struct TextRun {
    std::u32string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // none: the label's colour
    std::optional<float> size;   // none: the label's font size (canvas units)

    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs of the markup; with rich text off, one run of the whole text.
    static std::vector<TextRun> Parse(std::string_view markup, bool richText = true);
    // Text that shows exactly as given when placed inside markup (server texts, player names).
    static std::string Escape(std::string_view text);
    // The text without its tags, as the player reads it.
    static std::string StripTags(std::string_view markup);
    // "#RRGGBB", "#RRGGBBAA" or a colour name.
    static std::optional<Color> ParseColor(std::string_view value);

    static std::u32string DecodeUtf8(std::string_view text);
    static std::string EncodeUtf8(std::u32string_view text);
};

}  // namespace Engine::UI
